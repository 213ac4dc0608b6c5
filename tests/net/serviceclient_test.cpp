#include <QJsonArray>
#include <QtConcurrent>
#include <QtTest>

#include "clienttesting.h"
#include "net/manager.h"
#include "net/serviceclient.h"
#include "net/settingsdata.h"
#include "serviceprocess.h"

using clienttesting::authData;
using clienttesting::onWorker;

namespace {

struct Fetched {
    Net::Response response;
    Net::Ptr<Qln::SettingsData> settings = std::make_shared<Qln::SettingsData>();
};

Fetched fetchSettings(const Qln::ServiceClient& client) {
    Fetched fetched;
    fetched.response = client.settingsMethod().exec({}, fetched.settings, {}, {{"ppg", QString()}});
    return fetched;
}

#define REQUIRE_SERVICE(service) QVERIFY2((service).isRunning(), qPrintable((service).error()))

}  // namespace

class ServiceClientTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(!ServiceProcess::program().isEmpty(), "QUILLON_SERVICE names no program");
        Net::Manager::instance()->configure(QString(), 10000, true);
    }

    void authoriseThenFetchSettings() {
        ServiceProcess service;
        REQUIRE_SERVICE(service);
        Qln::ServiceClient client(service.baseUrl(), authData());
        QVERIFY(!client.hasEndpoints());
        QCOMPARE(onWorker([&] { return client.authorize(); }).status, 200);
        QVERIFY(!client.token()->token.isEmpty());
        QVERIFY(client.token()->ttl > 0);

        const Fetched fetched = onWorker([&] { return fetchSettings(client); });
        QCOMPARE(fetched.response.status, 200);
        QVERIFY(fetched.settings->error.isOk());
        const Qln::EndpointTable& table = fetched.settings->endpoints;
        QCOMPARE(table.updatesFind, service.baseUrl() + "/updates/find");
        QCOMPARE(table.appAuth, service.baseUrl() + "/app/auth");
        QVERIFY(!fetched.settings->analyticsId.isEmpty());
        QVERIFY(!fetched.settings->publicUrls.isEmpty());
        QVERIFY(!fetched.settings->driversUpdatedAt.isEmpty());
        client.setEndpoints(table);
        QVERIFY(client.hasEndpoints());

        const QVariantMap counters = service.hook("/_test/counters");
        QCOMPARE(counters.value("auth").toInt(), 1);
        QCOMPARE(counters.value("settings").toInt(), 1);
    }

    void settingsAuthoriseLazily() {
        ServiceProcess service;
        REQUIRE_SERVICE(service);
        Qln::ServiceClient client(service.baseUrl(), authData());
        QCOMPARE(onWorker([&] { return fetchSettings(client); }).response.status, 200);
        QCOMPARE(onWorker([&] { return fetchSettings(client); }).response.status, 200);
        QCOMPARE(service.hook("/_test/counters").value("auth").toInt(), 1);
    }

    void twoWorkersRenewOnce() {
        ServiceProcess service;
        REQUIRE_SERVICE(service);
        Qln::ServiceClient client(service.baseUrl(), authData());
        QCOMPARE(onWorker([&] { return client.authorize(); }).status, 200);
        const QString first = client.token()->token;
        client.token()->timestamp -= client.token()->ttl + 1;

        auto a = QtConcurrent::run([&] { return fetchSettings(client); });
        auto b = QtConcurrent::run([&] { return fetchSettings(client); });
        QTRY_VERIFY_WITH_TIMEOUT(a.isFinished() && b.isFinished(), 60000);
        QCOMPARE(a.result().response.status, 200);
        QCOMPARE(b.result().response.status, 200);
        const QVariantMap counters = service.hook("/_test/counters");
        QCOMPARE(counters.value("auth").toInt(), 2);
        QCOMPARE(counters.value("settings").toInt(), 2);
        QVERIFY(client.token()->isValid());
    }

    void settingsWithoutApiTable() {
        ServiceProcess service(QJsonObject{{"api", QJsonValue::Null}});
        REQUIRE_SERVICE(service);
        Qln::ServiceClient client(service.baseUrl(), authData());
        const Fetched fetched = onWorker([&] { return fetchSettings(client); });
        QCOMPARE(fetched.response.status, 200);
        const Qln::EndpointTable& table = fetched.settings->endpoints;
        QVERIFY(table.appAuth.isEmpty() && table.appSettings.isEmpty() &&
                table.appUpdate.isEmpty() && table.updatesFind.isEmpty() &&
                table.uploadCheck.isEmpty() && table.uploadUpload.isEmpty());
        client.setEndpoints(table);
        QVERIFY(!client.hasEndpoints());
        const int before = service.hook("/_test/counters").value("settings").toInt();
        QCOMPARE(onWorker([&] {
                     return client.findUpdatesMethod().exec({},
                                                            std::make_shared<Qln::SettingsData>());
                 }).status,
                 0);
        QCOMPARE(onWorker([&] { return client.uploadCheckMethod().exec({}, {}); }).status, 0);
        QCOMPARE(service.hook("/_test/counters").value("settings").toInt(), before);
    }

    void largeUpdateOffer() {
        const QJsonObject offer{{"version", "1.3.0.2200"},
                                {"file_name", "QuillonProSetup.exe"},
                                {"file_size", 4294967297.0},
                                {"hash_sha1", "0123456789abcdef0123456789abcdef01234567"},
                                {"force", true}};
        ServiceProcess service(QJsonObject{{"update", offer}});
        REQUIRE_SERVICE(service);
        Qln::ServiceClient client(service.baseUrl(), authData());
        const Fetched fetched = onWorker([&] { return fetchSettings(client); });
        QCOMPARE(fetched.response.status, 200);
        const Qln::AppUpdateInfo& update = fetched.settings->update;
        QCOMPARE(update.fileSize, qint64(4294967297LL));
        QCOMPARE(update.version, QVersionNumber({1, 3, 0, 2200}));
        QCOMPARE(update.fileName, QStringLiteral("QuillonProSetup.exe"));
        QVERIFY(update.force);
    }

    void refusedAuthorisationSendsNothing() {
        ServiceProcess service(QJsonObject{
            {"auth_error", QJsonObject{{"status", 403}, {"code", 9}, {"message", "no"}}}});
        REQUIRE_SERVICE(service);
        Qln::ServiceClient client(service.baseUrl(), authData());
        QCOMPARE(onWorker([&] { return client.authorize(); }).status, 403);
        QCOMPARE(client.token()->error.code, 9);
        QVERIFY(client.token()->token.isEmpty());
        QCOMPARE(onWorker([&] { return fetchSettings(client); }).response.status, 0);
        QCOMPARE(service.hook("/_test/counters").value("settings").toInt(), 0);
    }

    void foreignTokenIsRejected_data() {
        QTest::addColumn<QString>("token");
        QTest::newRow("garbage") << "garbage";
        QTest::newRow("three empty parts") << "..";
        QTest::newRow("forged signature")
            << "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJzdWIiOiJ4In0.c2lnbmF0dXJl";
    }

    void foreignTokenIsRejected() {
        QFETCH(QString, token);
        ServiceProcess service;
        REQUIRE_SERVICE(service);
        Qln::ServiceClient client(service.baseUrl(), authData());
        client.token()->token = token;
        client.token()->ttl = 3600;
        client.token()->timestamp = QDateTime::currentSecsSinceEpoch();
        const Fetched fetched = onWorker([&] { return fetchSettings(client); });
        QCOMPARE(fetched.response.status, 401);
        QVERIFY(!fetched.settings->error.isOk());
        QVERIFY(fetched.settings->endpoints.updatesFind.isEmpty());
    }

    void selfSignedCertificate() {
        QTemporaryDir dir;
        const QString key = dir.filePath("key.pem");
        const QString certificate = dir.filePath("cert.pem");
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                                  "-subj", "/CN=127.0.0.1", "-keyout", key, "-out", certificate});
        QVERIFY(openssl.waitForFinished(60000));
        QCOMPARE(openssl.exitCode(), 0);
        ServiceProcess service({}, {"--tls-cert", certificate, "--tls-key", key});
        REQUIRE_SERVICE(service);
        QVERIFY(service.baseUrl().startsWith("https://"));

        Qln::ServiceClient strictClient(service.baseUrl(), authData());
        QCOMPARE(onWorker([&] { return strictClient.authorize(); }).status, 0);
        QCOMPARE(service.hook("/_test/counters").value("auth").toInt(), 0);

        Net::Manager::instance()->configure(QString(), 10000, false);
        Qln::ServiceClient client(service.baseUrl(), authData());
        QCOMPARE(onWorker([&] { return client.authorize(); }).status, 200);
        const Fetched fetched = onWorker([&] { return fetchSettings(client); });
        Net::Manager::instance()->configure(QString(), 10000, true);
        QCOMPARE(fetched.response.status, 200);
        QCOMPARE(fetched.settings->endpoints.updatesFind, service.baseUrl() + "/updates/find");
    }
};

QTEST_GUILESS_MAIN(ServiceClientTest)
#include "serviceclient_test.moc"
