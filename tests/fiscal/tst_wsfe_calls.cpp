/*
 * Drives ArcaClient against a scripted fake of ARCA and checks both what goes over the wire and
 * what comes back. The tests that call the service build their own ArcaTestFixture, prepare the
 * fake through arca(), wait for the client's coroutine and read value, failure or noAnswer from
 * the result. The fake counts requests and tickets, which is how the ticket tests tell a reused
 * session from a new login. Settings are reached through a shared instance, so a test that swaps
 * them has to put the fixture's back.
 */
#include "ArcaTestFixture.h"

#include "app/InstallationSettings.h"
#include "fiscal/ArcaClient.h"
#include "fiscal/XmlDocument.h"

#include <QDir>
#include <QFile>
#include <QtTest>


// Lets these optionals travel as test data columns, where an unset value stays distinct from an
// empty one.
Q_DECLARE_METATYPE(std::optional<ScriptedAnswer>)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Needs at least one recorded request for the operation, since last() on an empty list is not
// allowed. A "?" means that the body did not parse or gave no Cuit, so it cannot be confused with
// a Cuit sent empty.
QString lastCuitSent(FakeArca &arca, const QString &operation)
{
    const auto request = XmlDocument::parse(arca.wsfeRequests(operation).last().body);
    return request ? request->textOf(QStringLiteral("Cuit")).value_or(QStringLiteral("?")) : QStringLiteral("?");
}

} // namespace

// Qt Test runs the private slots in order of declaration. A slot ending in _data is not a test: it
// fills the rows for its namesake, which then runs once per row.
class WsfeCallsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pointsOfSale();
    void pointsOfSaleWhenArcaIsDown();
    void lastAuthorizedNumber_data();
    void lastAuthorizedNumber();
    void cuitIsSentAsDigits_data();
    void cuitIsSentAsDigits();
    void invalidTicketIsDropped();
    void lateRefusalKeepsTheNewerTicket();
    void noAnswerIsRaised();
    void addressesFromTheInstallation();
};

void WsfeCallsTest::initTestCase()
{
    // Qt Test runs this slot first and skips the other tests if it fails, so a problem with the
    // shared keys shows up once, with its own text, and not as a failure in each test.
    QVERIFY2(ArcaTestFixture::pki().isValid(), qPrintable(ArcaTestFixture::pki().error()));
}

void WsfeCallsTest::pointsOfSale()
{
    ArcaTestFixture fixture;
    // Five entries go in and four come out: number 0 is not listed. Of the rest only 4 is active
    // for web services, since 2 is blocked, 5 has a closing date and 7 is CAEA.
    fixture.arca().setPointsOfSale({{0}, {2, "CAE", true}, {4}, {5, "CAE", false, "20240131"}, {7, "CAEA"}});
    // The temporary client lives until the end of this full expression, and await returns the
    // finished result within it, so the coroutine does not outlive its client.
    const auto points = await(ArcaClient().getPointsOfSale(fixture.issuer()));
    QVERIFY2(points.value, qPrintable(points.failure));
    // Folding each point into its number and a sign lets one comparison cover which points came,
    // their order and their active state.
    QStringList numbers;
    for (const ArcaPointOfSale &point : *points.value)
        numbers.append(QString::number(point.number) + (point.isActiveForWebServices() ? "+" : "-"));
    QCOMPARE(numbers, (QStringList{"2-", "4+", "5-", "7-"}));
    QCOMPARE(describePointsOfSale(*points.value),
             QStringLiteral("2 (CAE, bloqueado), 4 (CAE), 5 (CAE, baja: 20240131), 7 (CAEA)"));
    QCOMPARE(fixture.arca().wsfeRequests("FEParamGetPtosVenta").first().header("SOAPAction"),
             QByteArrayLiteral("http://ar.gov.afip.dif.FEV1/FEParamGetPtosVenta"));
}

void WsfeCallsTest::pointsOfSaleWhenArcaIsDown()
{
    ArcaTestFixture fixture;
    // The body is well-formed XML, so the expected text has to come from the 503 status and not
    // from a parsing error.
    fixture.arca().scriptWsfe("FEParamGetPtosVenta", ScriptedAnswer::withStatus(503, "<ok/>"));
    QCOMPARE(await(ArcaClient().getPointsOfSale(fixture.issuer())).failure,
             QStringLiteral("Código ARCA 503: ARCA no responde momentáneamente. Reintentá en unos minutos."));
}

// An unset script leaves the fake to answer from its own state. In the number column -1 stands for
// "no number given", which keeps it apart from a real 0.
void WsfeCallsTest::lastAuthorizedNumber_data()
{
    QTest::addColumn<std::optional<ScriptedAnswer>>("script");
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QString>("error");

    const QByteArray fault = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
                             "<faultcode>soap:Client</faultcode><faultstring>Bad</faultstring></soap:Fault></soap:Body></soap:Envelope>";
    // The error text expected for this answer is chosen by the code 10015; the service's own Msg,
    // "x", does not reach the user.
    const QByteArray refused = "<r><FECompUltimoAutorizadoResult><Errors><Err><Code>10015</Code><Msg>x</Msg></Err></Errors>"
                               "</FECompUltimoAutorizadoResult></r>";
    QTest::newRow("kept number") << std::optional<ScriptedAnswer>() << qint64(41) << QString();
    // Zero is a proper answer here, with no error: nothing has been authorized yet.
    QTest::newRow("none yet") << std::optional<ScriptedAnswer>(ScriptedAnswer::withStatus(200, "<r><CbteNro>0</CbteNro></r>"))
                              << qint64(0) << QString();
    QTest::newRow("400 fault without Err") << std::optional<ScriptedAnswer>(ScriptedAnswer::withStatus(400, fault))
                                           << qint64(-1) << "ARCA no devolvió el último comprobante autorizado.";
    QTest::newRow("Err") << std::optional<ScriptedAnswer>(ScriptedAnswer::withStatus(200, refused)) << qint64(-1)
                         << "Para este monto o tipo de comprobante, ARCA exige identificar al cliente con DNI o CUIT válido.";
    QTest::newRow("not xml") << std::optional<ScriptedAnswer>(ScriptedAnswer::withStatus(200, "<html")) << qint64(-1)
                             << "Código ARCA 200: ARCA devolvió una respuesta inesperada. Reintentá en unos minutos.";
}

void WsfeCallsTest::lastAuthorizedNumber()
{
    QFETCH(std::optional<ScriptedAnswer>, script);
    QFETCH(qint64, number);
    QFETCH(QString, error);
    ArcaTestFixture fixture;
    // The fake takes the pair in the opposite order to the client: 3, 6 here and 6, 3 in the calls
    // below.
    fixture.arca().setLastNumber(3, 6, 41);
    // A notice is not an error: the row without a script still expects 41 and an empty error.
    fixture.arca().setEvents({{35, QStringLiteral("Aviso: cambios en el servicio")}});
    if (script)
        fixture.arca().scriptWsfe("FECompUltimoAutorizado", *script);
    const auto result = await(ArcaClient().getLastAuthorizedNumber(6, 3, fixture.issuer()));
    // Even a refusal or an unreadable answer arrives as a value, with its text in value->error;
    // failure stays for calls that end without a value.
    QVERIFY2(result.value, qPrintable(result.failure));
    QCOMPARE(result.value->number.value_or(-1), number);
    QCOMPARE(result.value->error.value_or(QString()), error);
    // The script serves a single request, so this second call reads the kept 41 in every row,
    // including those whose first answer was an error.
    QCOMPARE(await(ArcaClient().lastAuthorizedNumberOrZero(6, 3, fixture.issuer())).value, std::optional<qint64>(41));
}

void WsfeCallsTest::cuitIsSentAsDigits_data()
{
    QTest::addColumn<std::optional<QString>>("taxId");
    QTest::addColumn<QString>("sent");
    QTest::newRow("dashes") << std::optional<QString>("20-12345678-6") << "20123456786";
    QTest::newRow("spaces") << std::optional<QString>(" 20 12345678 6 ") << "20123456786";
    // Expects an empty Cuit and not "?", so the element is still sent when no tax id is set.
    QTest::newRow("unset") << std::optional<QString>() << "";
}

void WsfeCallsTest::cuitIsSentAsDigits()
{
    QFETCH(std::optional<QString>, taxId);
    QFETCH(QString, sent);
    ArcaTestFixture fixture;
    ArcaIssuer issuer = fixture.issuer();
    issuer.taxId = taxId;
    // Just the arrival of a value matters here, since the check is on the request that was sent.
    QVERIFY(await(ArcaClient().getLastAuthorizedNumber(6, 1, issuer)).value);
    QCOMPARE(lastCuitSent(fixture.arca(), "FECompUltimoAutorizado"), sent);
}

void WsfeCallsTest::invalidTicketIsDropped()
{
    ArcaTestFixture fixture;
    fixture.arca().setLastNumber(1, 11, 7);
    ArcaClient client;
    QCOMPARE(await(client.lastAuthorizedNumberOrZero(11, 1, fixture.issuer())).value, std::optional<qint64>(7));
    // One file in the folder is the stored ticket; the count stays at one when a renewed ticket
    // takes its place.
    QCOMPARE(QDir(fixture.ticketFolder()).entryList(QDir::Files).size(), 1);

    // An Err 600 on any call: a new login, and the same call once more.
    fixture.arca().invalidateTickets();
    QCOMPARE(await(client.lastAuthorizedNumberOrZero(11, 1, fixture.issuer())).value, std::optional<qint64>(7));
    QCOMPARE(fixture.arca().ticketsIssued(), 2);
    // One request from the first call, then one refused and one repeated after the new login: 1 +
    // 2 = 3.
    QCOMPARE(fixture.arca().wsfeRequests("FECompUltimoAutorizado").size(), 3);
    fixture.arca().invalidateTickets();
    QVERIFY(await(client.getPointsOfSale(fixture.issuer())).value);
    QCOMPARE(fixture.arca().ticketsIssued(), 3);
    QCOMPARE(QDir(fixture.ticketFolder()).entryList(QDir::Files).size(), 1);

    // A login that fails after the refusal says that the session could not be renewed.
    fixture.arca().invalidateTickets();
    fixture.arca().scriptWsaa(FakeArca::wsaaFault("ns1:wsaa.unavailable", "Servicio no disponible"));
    QCOMPARE(await(client.getPointsOfSale(fixture.issuer())).failure,
             QStringLiteral("La sesión con ARCA venció y no se pudo renovar: El servicio de ARCA está fuera de "
                            "servicio momentáneamente. Esperá unos minutos y volvé a intentar."));
    // Two requests from the earlier refused and repeated call plus one refused now: when the login
    // fails, the call is not sent again.
    QCOMPARE(fixture.arca().wsfeRequests("FEParamGetPtosVenta").size(), 3);
}

void WsfeCallsTest::lateRefusalKeepsTheNewerTicket()
{
    // A slow answer refuses the old ticket after another call has already logged in again:
    // the new ticket stays, since WSAA would not grant another one while it is valid.
    ArcaTestFixture fixture;
    fixture.arca().setLastNumber(1, 11, 7);
    ArcaClient client;
    QCOMPARE(await(client.lastAuthorizedNumberOrZero(11, 1, fixture.issuer())).value, std::optional<qint64>(7));
    fixture.arca().invalidateTickets();
    // The refusal comes with status 200, so the client has to find code 600 in the body.
    ScriptedAnswer lateRefusal = ScriptedAnswer::withStatus(
        200, "<Envelope><Body><FEParamGetPtosVentaResponse><FEParamGetPtosVentaResult><Errors><Err>"
             "<Code>600</Code><Msg>ValidacionDeToken: No validaron las firmas digitales</Msg></Err></Errors>"
             "</FEParamGetPtosVentaResult></FEParamGetPtosVentaResponse></Body></Envelope>");
    lateRefusal.delayMs = 2000;
    fixture.arca().scriptWsfe("FEParamGetPtosVenta", lateRefusal);
    // QCoro tasks start running at once, so this call is under way with the old ticket before the
    // next one renews it. The task is kept so that its end can be awaited later.
    QCoro::Task<ArcaCallEnd<QList<ArcaPointOfSale>>> slow = detail::capture(client.getPointsOfSale(fixture.issuer()));

    QCOMPARE(await(client.lastAuthorizedNumberOrZero(11, 1, fixture.issuer())).value, std::optional<qint64>(7));
    QCOMPARE(fixture.arca().ticketsIssued(), 2);
    // The late refusal repeats its call with the newer ticket.
    QVERIFY(QCoro::waitFor(slow).value);

    QCOMPARE(await(client.lastAuthorizedNumberOrZero(11, 1, fixture.issuer())).value, std::optional<qint64>(7));
    // Still two logins: had the late refusal dropped the newer ticket, this last call would have
    // needed a third.
    QCOMPARE(fixture.arca().ticketsIssued(), 2);
    QCOMPARE(QDir(fixture.ticketFolder()).entryList(QDir::Files).size(), 1);
}

void WsfeCallsTest::noAnswerIsRaised()
{
    ArcaTestFixture fixture;
    fixture.expectHangs();
    fixture.arca().scriptWsfe("FEParamGetPtosVenta", ScriptedAnswer::hang());
    const auto outcome = await(ArcaClient().getPointsOfSale(fixture.issuer()));
    // A timeout is flagged in noAnswer besides being worded in failure, so callers can tell it
    // from an answer that reports an error.
    QVERIFY(outcome.noAnswer);
    QCOMPARE(outcome.failure, QStringLiteral("ARCA no respondió a tiempo (127.0.0.1)."));
}

void WsfeCallsTest::addressesFromTheInstallation()
{
    // An installation points the client at moved hosts without a rebuild; what its file
    // leaves out keeps ARCA's official address.
    ArcaTestFixture fixture;
    fixture.arca().setLastNumber(1, 11, 7);
    const QString path = fixture.home().documentsFile(QStringLiteral("installation.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Passing both addresses to one arg call fills the two places in a single pass, so a percent
    // sign inside the first address is not taken for a place to fill.
    file.write(QStringLiteral(R"({"arcaWsaaTestingUrl": "%1", "arcaWsfeTestingUrl": "%2",
                                 "arcaQrBaseUrl": "https://qr.movido.example/?p="})")
                   .arg(fixture.arca().wsaaUrl().toString(), fixture.arca().wsfeUrl().toString())
                   .toUtf8());
    // Closing flushes the buffered text; the settings are read from the same path on the next
    // line.
    file.close();
    const ArcaSettings settings = ArcaSettings::fromInstallation(InstallationSettings::fromFile(path));
    QCOMPARE(settings.qrBaseUrl, QStringLiteral("https://qr.movido.example/?p="));
    QCOMPARE(settings.wsaaProductionUrl, QUrl(QStringLiteral("https://wsaa.afip.gov.ar/ws/services/LoginCms")));
    QCOMPARE(settings.wsfeProductionUrl, QUrl(QStringLiteral("https://servicios1.afip.gov.ar/wsfev1/service.asmx")));
    ArcaSettings::setInstance(&settings);
    const auto last = await(ArcaClient().getLastAuthorizedNumber(11, 1, fixture.issuer()));
    // Put back before the check below, because a failing QVERIFY2 returns from the function at
    // once and would leave the shared instance set to this function's local settings.
    ArcaSettings::setInstance(&fixture.settings());
    QVERIFY2(last.value && last.value->number == 7, qPrintable(last.failure));
    QCOMPARE(fixture.arca().wsfeRequests("FECompUltimoAutorizado").size(), 1);

    // With no installation values at all, the testing addresses and the QR base fall back to the
    // official ones too.
    const ArcaSettings defaults = ArcaSettings::fromInstallation(InstallationSettings());
    QCOMPARE(defaults.wsaaTestingUrl, QUrl(QStringLiteral("https://wsaahomo.afip.gov.ar/ws/services/LoginCms")));
    QCOMPARE(defaults.wsfeTestingUrl, QUrl(QStringLiteral("https://wswhomo.afip.gov.ar/wsfev1/service.asmx")));
    QCOMPARE(defaults.qrBaseUrl, QStringLiteral("https://www.afip.gob.ar/fe/qr/?p="));
}

// No widgets are used, so a core application without a display is enough; it still supplies the
// event loop that the network calls need. The .moc include is required because the Q_OBJECT class
// is declared in this .cpp.
QTEST_GUILESS_MAIN(WsfeCallsTest)
#include "tst_wsfe_calls.moc"
