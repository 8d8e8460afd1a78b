// The account-bound client and the store builder client against the fake vendor services:
// how requests authenticate, the registration with one repeat, time-outs, encoding, and that
// no key, token or address reaches a text.

#include "support/JsonKeysInOrder.h"
#include "support/StoreBuilderFixture.h"

#include "cloud/BuilderSession.h"
#include "cloud/CloudApiClient.h"
#include "cloud/StoreBuilderService.h"
#include "cloud/StoreStatus.h"
#include "sync/MachineIdentifier.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <memory>

namespace {

// Gives an empty object when the body is not a JSON object. Key order is lost here, so tests that
// care about it read the raw bytes with keysInOrder.
QJsonObject bodyOf(const RecordedRequest &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// Which error an image upload raised ("none" when it returned): waitFor cannot carry one.
QCoro::Task<QString> uploadError(CloudApiClient client)
{
    // The client is a by-value parameter, so the coroutine keeps its own copy, time limit
    // included, while it is suspended.
    try {
        co_await client.uploadProductImage(QStringLiteral("a.png"), QStringLiteral("AA=="),
                                           QStringLiteral("p"));
    } catch (const CloudReplyError &) {
        co_return QStringLiteral("reply");
    } catch (const HttpTransportError &e) {
        co_return QStringLiteral("transport: ") + e.message();
    }
    co_return QStringLiteral("none");
}

} // namespace

// Drives the two clients over HTTP against the fake services. Queued answers are used up in order,
// one for each request, before the fake goes back to its own replies.
class CloudClientsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<StoreBuilderFixture> m_f;
    // Found once before the first test and compared with what the requests carry.
    QString m_machineId;

    FakeStoreBuilder &builder() { return m_f->builder(); }
    StoreBuilderService &service() { return StoreBuilderService::instance(); }
    // Saves a session without a login request, so the request log stays empty for the test. The
    // token starts with "tok-", the prefix that verifyNoSecretIn searches for.
    void signIn(const QString &tenantId = QStringLiteral("t-1"))
    {
        saveBuilderSession({QStringLiteral("ana@local.test"), tenantId, QStringLiteral("Local"),
                            QStringLiteral("tok-sesion")});
    }
    BuilderPostResult post(const QString &action, const JsonFields &fields = {})
    {
        return QCoro::waitFor(service().builderPost(action, fields));
    }
    // No text the user sees holds a secret or an address.
    void verifyNoSecretIn(const QString &text)
    {
        QVERIFY2(!text.contains(builder().accountKey()), qPrintable(text));
        QVERIFY2(!text.contains(builder().bootstrapKey()), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("tok-")), qPrintable(text));
        // The fake services listen on the local machine, so this address in a text means that a
        // request address leaked into it.
        QVERIFY2(!text.contains(QStringLiteral("127.0.0.1")), qPrintable(text));
    }

private Q_SLOTS:
    void initTestCase() { m_machineId = QCoro::waitFor(machineIdentifier()); }
    void init()
    {
        m_f = std::make_unique<StoreBuilderFixture>();
        // The service is a singleton that outlives the fixture, and some tests shorten its limit,
        // so each test starts again from 20 seconds.
        service().setTimeLimit(std::chrono::seconds(20));
    }
    void cleanup() { m_f.reset(); }

    void imageBridgeSendsTheAccountAndMovesTheMediaAddress()
    {
        const CloudApiClient client = QCoro::waitFor(openCloudApiClient());
        QCOMPARE(client.machineId, m_machineId);
        const QJsonObject reply = QCoro::waitFor(client.uploadProductImage(
            QStringLiteral("foto.png"), QStringLiteral("aGVsbG8="), QStringLiteral("p-1")));
        // The expected address is on the public store site, not on the local server that took the
        // upload.
        QCOMPARE(reply.value("public_url").toString(),
                 QStringLiteral("https://www.tienda.test/stores/media/foto.png"));
        const RecordedRequest request =
            builder().requestsTo(QStringLiteral("/licencias/api/store/upload-image")).last();
        QCOMPARE(request.header("content-type"), QByteArray("application/json; charset=utf-8"));
        // The order is checked on the raw body, since a QJsonObject sorts its keys and would hide
        // it.
        QCOMPARE(keysInOrder(request.body),
                 (QStringList{"license_key", "machine_id", "product_sync_id", "image_base64",
                              "filename", "sort_order"}));
        // The default of -1 tells a missing sort_order from one sent as 0.
        QCOMPARE(bodyOf(request).value("sort_order").toInt(-1), 0);
        QCOMPARE(bodyOf(request).value("license_key").toString(), builder().accountKey());
    }

    // The two failures must stay distinct: an HTML page with status 502 is a reply that cannot be
    // used, while silence past the time limit is a transport error.
    void imageBridgeRaisesOnAPageOrNoAnswer()
    {
        CloudApiClient client = QCoro::waitFor(openCloudApiClient());
        builder().http().enqueue(ScriptedAnswer::withStatus(502, "<html>Bad gateway</html>"));
        QCOMPARE(QCoro::waitFor(uploadError(client)), QStringLiteral("reply"));
        client.timeLimit = std::chrono::milliseconds(300);
        builder().http().enqueue(ScriptedAnswer::hang());
        QCOMPARE(QCoro::waitFor(uploadError(client)),
                 QStringLiteral("transport: El servidor no respondió."));
    }

    void withoutSessionRequestsCarryTheAccountKey()
    {
        // With the machine known beforehand, the first publish is accepted and no registration
        // mixes into the request log.
        builder().registerMachine(m_machineId);
        builder().setSite(QJsonObject{{"slug", "mi-local"}});
        QVERIFY(post(QStringLiteral("publish")).ok);
        const RecordedRequest request = builder().requestsTo("/erp/publish").last();
        QCOMPARE(keysInOrder(request.body), (QStringList{"license_key", "machine_id"}));
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        QVERIFY(request.header("device-token").isNull());
    }

    // With a session the same identity comes in three forms, for the query, the headers and the
    // body, and the expected values have no license key. The machine id is percent-encoded in the
    // query but goes as plain UTF-8 in the header.
    void withSessionRequestsCarryTheDeviceToken()
    {
        signIn();
        const BuilderAuth auth = QCoro::waitFor(service().builderAuth());
        QCOMPARE(auth.query, QStringLiteral("machine_id=") + QUrl::toPercentEncoding(m_machineId));
        QCOMPARE(auth.headers, (HttpHeaders{{"device-token", "tok-sesion"},
                                            {"machine-id", m_machineId.toUtf8()}}));
        QCOMPARE(jsonBody(auth.body),
                 jsonBody({{"machine_id", m_machineId}, {"device_token", "tok-sesion"}}));
        QCOMPARE(QCoro::waitFor(service().deviceHeaders()), auth.headers);
    }

    // A token without a tenant id does not count as a session, so authentication falls back to the
    // account key and there are no device headers.
    void sessionWithoutTenantIsIgnored()
    {
        signIn(QString());
        const BuilderAuth auth = QCoro::waitFor(service().builderAuth());
        QVERIFY(auth.headers.isEmpty());
        QVERIFY(auth.query.startsWith(QStringLiteral("license_key=")));
        QVERIFY(QCoro::waitFor(service().deviceHeaders()).isEmpty());
    }

    // The values must decode to exactly what was put in. An unescaped "&" inside a key would split
    // it and change the number of query items, which is why the count of 2 is checked too.
    void queryValuesArriveIntact()
    {
        builder().registerMachine(m_machineId);
        const HttpReply reply =
            QCoro::waitFor(service().getFromBuilder(QStringLiteral("/erp/site")));
        QCOMPARE(reply.status, 200);
        const RecordedRequest request = builder().requestsTo("/erp/site").last();
        QCOMPARE(request.query.queryItemValue("license_key", QUrl::FullyDecoded),
                 builder().accountKey());
        QCOMPARE(request.query.queryItemValue("machine_id", QUrl::FullyDecoded), m_machineId);
        QCOMPARE(request.query.queryItems().size(), 2);
    }

    // The fake does not know the machine yet, so it refuses the first publish. The service
    // registers the device and sends the same action again, and the caller sees just the final
    // success.
    void unknownDeviceRegistersAndRepeatsOnce()
    {
        builder().setSite(QJsonObject{{"slug", "mi-local"}});
        const BuilderPostResult result = post(QStringLiteral("publish"));
        QVERIFY(result.ok);
        QCOMPARE(result.data.value("publishedVersion").toInt(), 1);
        QStringList paths;
        for (const RecordedRequest &request : builder().http().requests())
            paths.append(request.path);
        QCOMPARE(paths, (QStringList{"/erp/publish", "/erp/register", "/erp/publish"}));
        const QJsonObject registration = bodyOf(builder().requestsTo("/erp/register").first());
        QCOMPARE(registration.value("bootstrap_key").toString(), builder().bootstrapKey());
        QCOMPARE(builder().requestsTo("/erp/register").first().header("device-token"),
                 QByteArray());
    }

    // The second refusal also contains "Terminal no registrada", so a client that kept reacting to
    // that text would register again. The limit of one repeat gives three requests: publish,
    // register, publish. The error shown is the later text.
    void secondUnknownReplyIsReportedWithoutAThirdRequest()
    {
        const QByteArray second = R"({"error":"Terminal no registrada todavía, probá más tarde"})";
        builder().http().enqueue(
            ScriptedAnswer::withStatus(403, R"({"error":"Terminal no registrada"})"));
        builder().http().enqueue(ScriptedAnswer::withStatus(200, R"({"data":{"created":true}})"));
        builder().http().enqueue(ScriptedAnswer::withStatus(403, second));
        const BuilderPostResult result = post(QStringLiteral("publish"));
        QVERIFY(!result.ok);
        QCOMPARE(result.error,
                 QStringLiteral(
                     "No se pudo completar: Terminal no registrada todavía, probá más tarde"));
        QCOMPARE(builder().http().requests().size(), 3);
    }

    // When the registration fails there is no repeat, so two requests go out. The user gets the
    // reason of the original refusal and not the registration's "Licencia desconocida".
    void failedRegistrationReportsTheFirstReply()
    {
        builder().http().enqueue(
            ScriptedAnswer::withStatus(403, R"({"error":"Terminal no registrada"})"));
        builder().http().enqueue(
            ScriptedAnswer::withStatus(401, R"({"error":"Licencia desconocida"})"));
        const BuilderPostResult result = post(QStringLiteral("publish"));
        QCOMPARE(result.error, QStringLiteral("No se pudo completar: Terminal no registrada"));
        QCOMPARE(builder().http().requests().size(), 2);
    }

    void registrationTexts()
    {
        QCOMPARE(QCoro::waitFor(service().registerDevice()).message,
                 QStringLiteral("Listo, tu equipo quedó registrado."));
        QCOMPARE(QCoro::waitFor(service().registerDevice()).message,
                 QStringLiteral("Tu equipo ya estaba registrado."));
        // Three drops are queued for one call, so up to three connection attempts end without a
        // reply and none reaches the fake's normal answer.
        m_f->builder().http().enqueue(ScriptedAnswer::dropConnection());
        m_f->builder().http().enqueue(ScriptedAnswer::dropConnection());
        m_f->builder().http().enqueue(ScriptedAnswer::dropConnection());
        const BuilderResult offline = QCoro::waitFor(service().registerDevice());
        QVERIFY(!offline.ok);
        QCOMPARE(offline.message, QStringLiteral("Sin conexión. Revisá tu internet."));
    }

    // A builderPost is judged by its HTTP status: 201 counts as success, and a "status":"error" in
    // the body does not change that. Data that is missing or is a list becomes an empty object, so
    // callers can read fields without checking its type.
    void dataThatIsNoObjectIsEmpty()
    {
        builder().http().enqueue(ScriptedAnswer::withStatus(200, R"({"data":[1,2,3]})"));
        BuilderPostResult result = post(QStringLiteral("publish"));
        QVERIFY(result.ok);
        QCOMPARE(result.data, QJsonObject());
        builder().http().enqueue(ScriptedAnswer::withStatus(201, R"({"status":"error"})"));
        result = post(QStringLiteral("publish"));
        QVERIFY(result.ok);
        QCOMPARE(result.data, QJsonObject());
    }

    void hangingRequestIsOfflineAfterTheTimeLimit()
    {
        service().setTimeLimit(std::chrono::milliseconds(300));
        builder().http().enqueue(ScriptedAnswer::hang());
        QElapsedTimer clock;
        clock.start();
        const BuilderPostResult result = post(QStringLiteral("publish"));
        QCOMPARE(result.error,
                 QStringLiteral("Sin conexión. Revisá tu internet e intentá de nuevo."));
        // The bound is wide enough for a slow machine and still far below the default 20 seconds,
        // so it shows that the 300 ms limit was applied.
        QVERIFY(clock.elapsed() < 5000);
    }

    void missingAddressIsALocalConfigurationError()
    {
        InstallationSettings settings = builder().installation();
        settings.storeBuilderApiUrl.clear();
        // The global instance now points to a local copy. It must be put back before this function
        // ends, and before the checks, because a failed check returns at once.
        InstallationSettings::setInstance(&settings);
        const BuilderPostResult result = post(QStringLiteral("publish"));
        InstallationSettings::setInstance(&builder().installation());
        QVERIFY(
            result.error.startsWith(QStringLiteral("No se pudo leer la configuración local: ")));
        // The missing address is noticed before sending, so the error is about the local
        // configuration and not about the connection.
        QVERIFY(builder().http().requests().isEmpty());
    }

    // Unlike builderPost, a push also needs "status":"success" in the body. Missing texts get
    // defaults on success, and a reply with neither error nor message gets a general one. An error
    // in the body is shown as it is, while an HTTP failure gets the "No se pudo completar: "
    // prefix.
    void catalogPushReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("summary");
        QTest::newRow("success")
            << 200
            << QByteArray(R"({"status":"success","message":"Listo","results":{"products":"3 ok"}})")
            << QString() << "Listo"
            << "3 ok";
        QTest::newRow("success without texts")
            << 200 << QByteArray(R"({"status":"success"})") << QString() << "Catálogo sincronizado"
            << "ok";
        QTest::newRow("status error without message")
            << 200 << QByteArray(R"({"status":"error"})") << "Respuesta inválida del Builder"
            << QString() << QString();
        QTest::newRow("status error with error")
            << 200 << QByteArray(R"({"status":"error","error":"Lote inválido"})") << "Lote inválido"
            << QString() << QString();
        QTest::newRow("http error") << 500 << QByteArray(R"({"message":"Caído"})")
                                    << "No se pudo completar: Caído" << QString() << QString();
    }
    void catalogPushReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        QFETCH(QString, message);
        QFETCH(QString, summary);
        signIn();
        builder().http().enqueue(ScriptedAnswer::withStatus(status, body));
        // The caller builds this body and the service must pass it on byte for byte. The machine
        // id "m" is not replaced by the real one; authentication is added in the headers.
        const QByteArray sent = R"({"machine_id":"m","products":[]})";
        const CatalogPushResult result = QCoro::waitFor(
            service().pushToBuilder(builder().http().url(QStringLiteral("/sync/push")), sent));
        // An absent error and an empty one compare alike here, so the success rows can use an
        // empty text.
        QCOMPARE(result.error.value_or(QString()), error);
        QCOMPARE(result.message, message);
        QCOMPARE(result.productsSummary, summary);
        const RecordedRequest request = builder().requestsTo("/sync/push").last();
        QCOMPARE(request.body, sent);
        QCOMPARE(request.header("device-token"), QByteArray("tok-sesion"));
    }

    void mediaUploads()
    {
        builder().registerMachine(m_machineId);
        const std::optional<QString> url = QCoro::waitFor(service().uploadMediaToBuilder(
            QByteArray("png"), QStringLiteral("image/png"), QStringLiteral("a.png")));
        QVERIFY(url && url->endsWith(QStringLiteral("/media/1.png")));
        const RecordedRequest request = builder().requestsTo("/media/upload").last();
        QCOMPARE(keysInOrder(request.body),
                 (QStringList{"dataUrl", "filename", "license_key", "machine_id"}));
        // The three bytes of "png" become the four Base64 characters "cG5n", behind the MIME type
        // that was passed in.
        QCOMPARE(bodyOf(request).value("dataUrl").toString(),
                 QStringLiteral("data:image/png;base64,cG5n"));

        // A successful reply with an empty address counts as no upload, so the caller gets nullopt
        // and not an empty link.
        builder().http().enqueue(ScriptedAnswer::withStatus(200, R"({"data":{"url":""}})"));
        QVERIFY(!QCoro::waitFor(
            service().uploadMediaToBuilder(QByteArray("x"), QStringLiteral("image/png"))));
        QVERIFY(!bodyOf(builder().requestsTo("/media/upload").last()).contains("filename"));
    }

    // Media uploads follow the same rule as posts: a refusal, one registration, then one repeat.
    // That makes two uploads and one registration.
    void unknownDeviceMediaUploadRegistersOnce()
    {
        const std::optional<QString> url = QCoro::waitFor(
            service().uploadMediaToBuilder(QByteArray("png"), QStringLiteral("image/png")));
        QVERIFY(url);
        QCOMPARE(builder().requestsTo("/media/upload").size(), 2);
        QCOMPARE(builder().requestsTo("/erp/register").size(), 1);
    }

    // An account without a store and a server failure both give nullopt, so a caller gets either a
    // usable address or nothing.
    void storeStatusOfTheAccountServer()
    {
        QCOMPARE(QCoro::waitFor(fetchStoreStatus()), std::nullopt);
        builder().setStoreUrl(QStringLiteral("https://mi-local.tienda.test"));
        QCOMPARE(QCoro::waitFor(fetchStoreStatus()),
                 std::optional<QString>("https://mi-local.tienda.test"));
        const RecordedRequest request = builder().requestsTo("/api/store/status").last();
        QCOMPARE(request.query.queryItemValue("license_key", QUrl::FullyDecoded),
                 builder().accountKey());
        builder().http().enqueue(ScriptedAnswer::withStatus(500, "{}"));
        QCOMPARE(QCoro::waitFor(fetchStoreStatus()), std::nullopt);
    }

    void accountServerAddress_data()
    {
        QTest::addColumn<QString>("serverUrl");
        QTest::addColumn<QString>("expected");
        QTest::newRow("api") << "https://nube.test/api"
                             << "https://nube.test";
        QTest::newRow("api slash") << "https://nube.test/api/"
                                   << "https://nube.test";
        QTest::newRow("slashes") << "https://nube.test//"
                                 << "https://nube.test";
        QTest::newRow("empty") << ""
                               << "https://www.vendor.test/licencias";
        QTest::newRow("placeholder") << "https://tu-servidor.ejemplo.com/api"
                                     << "https://www.vendor.test/licencias";
    }
    void accountServerAddress()
    {
        QFETCH(QString, serverUrl);
        QFETCH(QString, expected);
        QCOMPARE(accountServerBase(serverUrl, "https://www.vendor.test", "tu-servidor.ejemplo.com"),
                 expected);
    }

    void failureTextsHoldNoSecret()
    {
        signIn();
        builder().http().enqueue(ScriptedAnswer::dropConnection());
        builder().http().enqueue(ScriptedAnswer::dropConnection());
        builder().http().enqueue(ScriptedAnswer::dropConnection());
        verifyNoSecretIn(post(QStringLiteral("publish")).error);
        // Without the session the next request authenticates with the account key, so this step
        // covers that secret, while the step before covers the device token.
        clearBuilderSession();
        builder().http().enqueue(ScriptedAnswer::withStatus(500, "<html>error</html>"));
        verifyNoSecretIn(post(QStringLiteral("publish")).error);
        service().setTimeLimit(std::chrono::milliseconds(200));
        builder().http().enqueue(ScriptedAnswer::hang());
        // Registration sends the bootstrap key, so its time-out text is the one to check for that
        // key.
        verifyNoSecretIn(QCoro::waitFor(service().registerDevice()).message);
    }
};

QTEST_GUILESS_MAIN(CloudClientsTest)
#include "tst_cloud_clients.moc"
