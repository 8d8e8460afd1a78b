// The carrier client against a fake of the cloud's "/shipping/providers" endpoints.

#include "LogisticsFixture.h"

#include "support/FakeHttpServer.h"

#include "app/InstallationSettings.h"
#include "logistics/CloudExchange.h"
#include "logistics/ShippingApiService.h"
#include "sync/MachineIdentifier.h"

#include <QCoroTask>
#include <QTcpServer>
#include <QTest>

namespace {

// Both signs have a meaning in a query: a bare & would end the value and a + may be read as a
// blank. The key therefore shows whether it is escaped in the query and left as it is in a JSON
// body.
const QString kAccountKey = QStringLiteral("a+b&c");

// The content type carries a charset, so the client has to recognise JSON with a parameter behind
// it. The status can be an error one, because some rows send valid JSON with a 500.
ScriptedAnswer json(const QByteArray &body, int status = 200)
{
    ScriptedAnswer answer = ScriptedAnswer::withStatus(status, body);
    answer.contentType = QByteArrayLiteral("application/json; charset=utf-8");
    return answer;
}

// Stands for a gateway's error page: a reply that arrives in full but is not JSON.
ScriptedAnswer html()
{
    ScriptedAnswer answer = ScriptedAnswer::withStatus(
        502, QByteArrayLiteral("<!DOCTYPE html><html>Bad gateway</html>"));
    answer.contentType = QByteArrayLiteral("text/html");
    return answer;
}

// The debug lines written while it lives.
class DebugLines
{
public:
    // Takes over Qt's message handler for the whole process until the destructor puts the previous
    // one back. It records messages of any level, so a warning would also count as a line. Two
    // overlapping instances would share and clear the same list.
    DebugLines()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &,
                                               const QString &text) { s_lines.append(text); });
    }
    ~DebugLines() { qInstallMessageHandler(m_previous); }
    QStringList lines() const { return s_lines; }

private:
    // Static because the handler is a plain function pointer: its lambda can capture nothing and
    // so cannot reach an instance.
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

// Names one prepared call for send(), so that a data row can choose a write by value.
enum class Write { Add, UpdateManual, UpdateWithout, UpdateAndreani, ToggleOff, ToggleOn, Delete };

// The service is taken by reference and used across suspensions, so it has to outlive the task.
// Callers pass a temporary, which works because they wait for the task within the same full
// expression.
QCoro::Task<CarrierResult> send(const ShippingApiService &service, Write write)
{
    // The arguments are locals of the coroutine, so they stay alive in its frame while the request
    // is under way.
    const QString name = QStringLiteral("Propio");
    const QString andreani = QStringLiteral("And");
    const QString service1 = QStringLiteral("EP");
    // The blanks around the password are deliberate input: the expected body has them unchanged.
    const CarrierCredentials added{{QStringLiteral("usuario"), QStringLiteral("u")},
                                   {QStringLiteral("password"), QStringLiteral(" p ")}};
    // An unset and an empty set of credentials are different arguments, yet for both the expected
    // body has no credentials member.
    const std::optional<CarrierCredentials> none;
    const std::optional<CarrierCredentials> empty = CarrierCredentials();
    const std::optional<CarrierCredentials> renewed =
        CarrierCredentials{{QStringLiteral("contrato"), QStringLiteral("9")}};
    switch (write) {
    case Write::Add: {
        const QString kind = QStringLiteral("andreani");
        const QString label = QStringLiteral("Andreani");
        const QString tariff = QStringLiteral("AND-ESTANDAR");
        co_return co_await service.addCarrier(kind, label, tariff, added);
    }
    case Write::UpdateManual:
        co_return co_await service.updateCarrier(7, name, QString(), true, empty);
    case Write::UpdateWithout:
        co_return co_await service.updateCarrier(7, name, service1, false, none);
    case Write::UpdateAndreani:
        co_return co_await service.updateCarrier(7, andreani, service1, true, renewed);
    case Write::ToggleOff:
        co_return co_await service.toggleCarrier(7, false);
    case Write::ToggleOn:
        co_return co_await service.toggleCarrier(7, true);
    case Write::Delete:
        co_return co_await service.deleteCarrier(7);
    }
    // The switch returns for each enumerator, so this is reached only by a value outside the
    // enumeration.
    co_return CarrierResult();
}

} // namespace

// The types used in data columns need registering as metatypes, at global scope and before the
// columns are added.
Q_DECLARE_METATYPE(Write)
Q_DECLARE_METATYPE(ScriptedAnswer)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<bool>)

class ShippingApiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row as well, so every row gets a fresh server and no recorded requests
    // from the one before. The server comes first because its address goes into the settings, and
    // these are installed before the fixture is built.
    void init()
    {
        m_server = std::make_unique<FakeHttpServer>();
        m_settings.cloudApiBaseUrl = m_server->url(QStringLiteral("/api")).toString();
        m_settings.cloudAccountKey = kAccountKey;
        InstallationSettings::setInstance(&m_settings);
        m_fixture = std::make_unique<LogisticsFixture>();
        // Kept to build the expected query and bodies, since its value differs from one machine to
        // another.
        m_machineId = QCoro::waitFor(machineIdentifier());
    }
    // Undoes init() in reverse: the fixture goes while the settings are still installed, and the
    // server goes last.
    void cleanup()
    {
        m_fixture.reset();
        InstallationSettings::setInstance(nullptr);
        m_server.reset();
    }

    void listReadsTheReply_data();
    void listReadsTheReply();
    void listSendsTheAccountInTheQuery();
    void listFailureLogsNeitherKeyNorUrl();
    void writesSendOrderedBodies_data();
    void writesSendOrderedBodies();
    void writesTurnFailuresIntoResults_data();
    void writesTurnFailuresIntoResults();
    void writesNeedTheManageKeyAndAConnection();

private:
    InstallationSettings m_settings;
    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<LogisticsFixture> m_fixture;
    QString m_machineId;
};

void ShippingApiTest::listReadsTheReply_data()
{
    QTest::addColumn<ScriptedAnswer>("answer");
    QTest::addColumn<QList<qint64>>("ids");
    QTest::addColumn<QList<bool>>("active");
    QTest::addColumn<bool>("logged");

    // The order 9, 3 is kept, not sorted by id, and a paused account stays in the list.
    QTest::newRow("accounts in the reply's order, paused ones too") << json(
        R"({"success":true,"providers":[{"id":9,"provider_name":"manual","display_name":"Propio",
                  "default_service_type":null,"is_active":1},{"id":3,"provider_name":"andreani","is_active":0}]})")
                                                                    << QList<qint64>{9, 3}
                                                                    << QList<bool>{true, false}
                                                                    << false;
    // Only the number 1 means active. Another number, a null or a missing member reads as paused
    // without spoiling the reply.
    QTest::newRow("is_active 2 or null is paused") << json(
        R"({"success":true,"providers":[{"id":1,"is_active":2},{"id":2,"is_active":null},{"id":3}]})")
                                                   << QList<qint64>{1, 2, 3}
                                                   << QList<bool>{false, false, false} << false;
    // The success flag must be a JSON true. The number 1 gives an empty list, and unlike a
    // malformed reply it logs nothing.
    QTest::newRow("success 1 is no success")
        << json(R"({"success":1,"providers":[{"id":1,"is_active":1}]})") << QList<qint64>{}
        << QList<bool>{} << false;
    QTest::newRow("providers null") << json(R"({"success":true,"providers":null})")
                                    << QList<qint64>{} << QList<bool>{} << false;
    // One entry of the wrong type discards the whole list: the valid account 1 is lost along with
    // account 2, and a line is logged.
    QTest::newRow("is_active true empties the list") << json(
        R"({"success":true,"providers":[{"id":1,"is_active":1},{"id":2,"is_active":true}]})")
                                                     << QList<qint64>{} << QList<bool>{} << true;
    QTest::newRow("id as text empties the list")
        << json(R"({"success":true,"providers":[{"id":"7","is_active":1}]})") << QList<qint64>{}
        << QList<bool>{} << true;
    // The body decides, not the HTTP status, so well-formed JSON is read even from an error reply.
    QTest::newRow("a JSON 500 is read like any reply")
        << json(R"({"success":true,"providers":[{"id":4,"is_active":1}]})", 500) << QList<qint64>{4}
        << QList<bool>{true} << false;
    QTest::newRow("an HTML page") << html() << QList<qint64>{} << QList<bool>{} << true;
    // Valid JSON is not enough; the top level has to be an object.
    QTest::newRow("a JSON list, not an object")
        << json("[1,2]") << QList<qint64>{} << QList<bool>{} << true;
}

void ShippingApiTest::listReadsTheReply()
{
    QFETCH(ScriptedAnswer, answer);
    QFETCH(QList<qint64>, ids);
    QFETCH(QList<bool>, active);
    QFETCH(bool, logged);
    m_server->enqueue(answer);
    DebugLines debug;
    const QList<ShippingCarrier> carriers = QCoro::waitFor(ShippingApiService().listCarriers());
    QList<qint64> gotIds;
    QList<bool> gotActive;
    for (const ShippingCarrier &carrier : carriers) {
        gotIds.append(carrier.id);
        gotActive.append(carrier.isActive);
    }
    QCOMPARE(gotIds, ids);
    QCOMPARE(gotActive, active);
    // A reply that cannot be read logs exactly one line and a readable one logs none, even when
    // its list is empty.
    QCOMPARE(debug.lines().size(), logged ? 1 : 0);
    // Only the first row has an account 9, and it is the one that carries the names. Its null
    // service type reads as an empty text.
    if (!carriers.isEmpty() && carriers.first().id == 9) {
        QCOMPARE(carriers.first().providerName, QStringLiteral("manual"));
        QCOMPARE(carriers.first().displayName, QStringLiteral("Propio"));
        QCOMPARE(carriers.first().defaultServiceType, QString());
    }
}

void ShippingApiTest::listSendsTheAccountInTheQuery()
{
    m_server->enqueue(json(R"({"success":true,"providers":[]})"));
    QCoro::waitFor(ShippingApiService().listCarriers());
    const RecordedRequest request = m_server->requests().value(0);
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.path, QStringLiteral("/api/shipping/providers"));
    // Compared in encoded form, where a+b&c has to read a%2Bb%26c. A decoded comparison alone
    // could not show that the signs were escaped.
    QCOMPARE(request.query.query(QUrl::FullyEncoded),
             QStringLiteral("license_key=a%2Bb%26c&machine_id=")
                 + QString::fromLatin1(QUrl::toPercentEncoding(m_machineId)));
    QCOMPARE(request.query.queryItemValue(QStringLiteral("license_key"), QUrl::FullyDecoded),
             kAccountKey);
    // The GET has no body, yet it sends the same content type as the writes.
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(request.header("Accept"), QByteArray("application/json"));
}

void ShippingApiTest::listFailureLogsNeitherKeyNorUrl()
{
    // The server takes the request and never answers, so the short limit of 300 ms given below
    // ends the call.
    m_server->enqueue(ScriptedAnswer::hang());
    DebugLines debug;
    const QList<ShippingCarrier> carriers =
        QCoro::waitFor(ShippingApiService(std::chrono::milliseconds(300)).listCarriers());
    QVERIFY(carriers.isEmpty());
    QCOMPARE(debug.lines().size(), 1);
    const QString line = debug.lines().first();
    QVERIFY(line.startsWith(QStringLiteral("[ShippingApiService] listCarriers error: ")));
    QVERIFY(line.contains(kTimedOutText));
    // The key is looked for in its escaped form too, because a logged URL would contain a%2Bb and
    // not the raw text. The host and the path are listed to catch an error text that quotes the
    // address.
    for (const QString &secret : {kAccountKey, QStringLiteral("a%2Bb"), QStringLiteral("127.0.0.1"),
                                  QStringLiteral("/shipping"), m_machineId})
        QVERIFY2(!line.contains(secret), qPrintable(secret));
}

void ShippingApiTest::writesSendOrderedBodies_data()
{
    QTest::addColumn<Write>("write");
    QTest::addColumn<QString>("path");
    // The members are raw JSON and are compared as text, so their order and the spelling of
    // numbers matter, which a comparison of parsed objects would not notice.
    QTest::addColumn<QString>("members");

    QTest::newRow("add, no is_active, password as given")
        << Write::Add << "/add"
        << R"("provider_name":"andreani","display_name":"Andreani","service_type":"AND-ESTANDAR",)"
           R"("credentials":{"usuario":"u","password":" p "})";
    // The empty credentials of this call leave the member out altogether instead of sending an
    // empty object. The empty service type, however, is sent.
    QTest::newRow("update of a manual account sends no credentials")
        << Write::UpdateManual << "/update"
        << R"("id":7,"display_name":"Propio","default_service_type":"","is_active":1)";
    QTest::newRow("update without credentials")
        << Write::UpdateWithout << "/update"
        << R"("id":7,"display_name":"Propio","default_service_type":"EP","is_active":0)";
    QTest::newRow("update with credentials last")
        << Write::UpdateAndreani << "/update"
        << R"("id":7,"display_name":"And","default_service_type":"EP","is_active":1,"credentials":{"contrato":"9"})";
    // The state goes out as the number 0 or 1, although the reply to a toggle has to bring it back
    // as a boolean.
    QTest::newRow("toggle to paused") << Write::ToggleOff << "/toggle"
                                      << R"("id":7,"is_active":0)";
    QTest::newRow("delete") << Write::Delete << "/delete"
                            << R"("id":7)";
}

void ShippingApiTest::writesSendOrderedBodies()
{
    QFETCH(Write, write);
    QFETCH(QString, path);
    QFETCH(QString, members);
    m_server->enqueue(json(R"({"success":true,"message":"Listo"})"));
    const CarrierResult result = QCoro::waitFor(send(ShippingApiService(), write));
    QVERIFY(result.success);
    QCOMPARE(result.message, QStringLiteral("Listo"));
    const RecordedRequest request = m_server->requests().value(0);
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QStringLiteral("/api/shipping/providers") + path);
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(request.header("Accept"), QByteArray("application/json"));
    // Each write starts with the account key and the machine id, followed by its own members.
    // Inside JSON the key stands as it is, without the escapes of the query.
    QCOMPARE(QString::fromUtf8(request.body),
             QStringLiteral(R"({"license_key":"a+b&c","machine_id":")") + m_machineId
                 + QStringLiteral("\",") + members + QStringLiteral("}"));
}

void ShippingApiTest::writesTurnFailuresIntoResults_data()
{
    QTest::addColumn<Write>("write");
    QTest::addColumn<ScriptedAnswer>("answer");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("message");
    QTest::addColumn<std::optional<qint64>>("providerId");
    QTest::addColumn<std::optional<bool>>("isActive");

    const std::optional<qint64> noId;
    const std::optional<bool> noState;
    QTest::newRow("add with its new id")
        << Write::Add << json(R"({"success":true,"message":"Creado","provider_id":12})") << true
        << "Creado" << std::optional<qint64>(12) << noState;
    // A missing provider_id leaves the id unset and is no failure; the same goes for a missing
    // is_active.
    QTest::newRow("add without provider_id")
        << Write::Add << json(R"({"success":true,"message":"Creado"})") << true << "Creado" << noId
        << noState;
    QTest::newRow("no message reads empty")
        << Write::Delete << json(R"({"success":true})") << true << "" << noId << noState;
    QTest::newRow("toggle with a boolean state")
        << Write::ToggleOn << json(R"({"success":true,"is_active":true})") << true << "" << noId
        << std::optional<bool>(true);
    // The number 1 is refused here, while the account list requires a number. The whole reply then
    // counts as invalid: the success flag and the message "ok" are both dropped.
    QTest::newRow("toggle with a numeric state fails")
        << Write::ToggleOn << json(R"({"success":true,"message":"ok","is_active":1})") << false
        << kInvalidReplyText << noId << noState;
    // The server's own message reaches the caller, even when it comes with an error status.
    QTest::newRow("a JSON 500 is read like any reply")
        << Write::UpdateWithout << json(R"({"success":false,"message":"Cuenta vencida"})", 500)
        << false << "Cuenta vencida" << noId << noState;
    // The text "true" is not the boolean, so the reply is invalid and not merely unsuccessful.
    QTest::newRow("success as text fails") << Write::Delete << json(R"({"success":"true"})")
                                           << false << kInvalidReplyText << noId << noState;
    QTest::newRow("an HTML page") << Write::Add << html() << false << kInvalidReplyText << noId
                                  << noState;
    // The content type promises JSON but the body does not parse, which a check of the header
    // alone would let through.
    QTest::newRow("not JSON") << Write::Delete << json("ok") << false << kInvalidReplyText << noId
                              << noState;
    QTest::newRow("a hang") << Write::Delete << ScriptedAnswer::hang() << false << kTimedOutText
                            << noId << noState;
}

// Each failure has to come back as a result with a message: an exception leaving the coroutine
// would end the test before the comparisons.
void ShippingApiTest::writesTurnFailuresIntoResults()
{
    QFETCH(Write, write);
    QFETCH(ScriptedAnswer, answer);
    QFETCH(bool, success);
    QFETCH(QString, message);
    QFETCH(std::optional<qint64>, providerId);
    QFETCH(std::optional<bool>, isActive);
    m_server->enqueue(answer);
    // The limit of 300 ms keeps the row with the silent server short; the other rows are answered
    // at once.
    const CarrierResult result =
        QCoro::waitFor(send(ShippingApiService(std::chrono::milliseconds(300)), write));
    QCOMPARE(result.success, success);
    QCOMPARE(result.message, message);
    QCOMPARE(result.providerId, providerId);
    QCOMPARE(result.isActive, isActive);
}

void ShippingApiTest::writesNeedTheManageKeyAndAConnection()
{
    // The old fixture goes first: make_unique would otherwise build the new one while the old one
    // was still alive.
    m_fixture.reset();
    // This user may view the carriers but not manage them.
    m_fixture = std::make_unique<LogisticsFixture>(QStringList{QStringLiteral("shipping.view")});
    for (Write write : {Write::Add, Write::UpdateAndreani, Write::ToggleOn, Write::Delete}) {
        const CarrierResult result = QCoro::waitFor(send(ShippingApiService(), write));
        QVERIFY(!result.success);
        QCOMPARE(result.message, kCarrierPermissionRefusal);
    }
    // The refusal comes before the network, so not one of the four writes reached the server.
    QVERIFY(m_server->requests().isEmpty());

    // With no server behind the address at all.
    m_fixture.reset();
    m_fixture = std::make_unique<LogisticsFixture>();
    // Listening briefly gets a port number from the system. Once closed, nothing answers there, so
    // the connection is refused at once instead of running into the time limit.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    // The installed instance is this same object, so changing the member is enough. The next
    // init() sets the address again.
    m_settings.cloudApiBaseUrl = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    QCOMPARE(QCoro::waitFor(send(ShippingApiService(), Write::Delete)).message, kNoConnectionText);
}

// The requests need an event loop but no widgets, so a core application is enough.
QTEST_GUILESS_MAIN(ShippingApiTest)
#include "tst_shipping_api.moc"
