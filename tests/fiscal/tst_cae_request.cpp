/*
 * Drives ArcaClient against a fake ARCA server and checks what comes back when a CAE is asked for,
 * refused, lost on the way or claimed by someone else. A typical test builds an ArcaTestFixture,
 * sets the fake's last number and scripted answers, and only then sends the request, because the
 * scripts are used up as requests arrive. It then compares the CaeResult with what the fake
 * counted: requests sent, receipts authorised, tickets issued. The last report and attempt text
 * are static state of ArcaClient, so they are read straight after the request they describe. Tests
 * of the local backup pass a RecordingJournal, and the final one plays two runs of the program to
 * see how a request left without an answer is settled.
 */
#include "ArcaTestFixture.h"

#include "fiscal/ArcaClient.h"
#include "fiscal/ArcaDiagnostics.h"
#include "fiscal/wsfe/ArcaRejectionTexts.h"
#include "fiscal/wsaa/WsaaFaults.h"
#include "fiscal/XmlDocument.h"

#include "data/storage/DateTime.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>


// These let the types travel as columns of the data tables through addColumn and QFETCH. The macro
// has to stand at global scope, hence before the anonymous namespace opens. Declaring
// FakePointOfSale is enough for a QList of it to be used as a column too.
Q_DECLARE_METATYPE(FakeCaeScript)
Q_DECLARE_METATYPE(FakeCaeScript::Outcome)
Q_DECLARE_METATYPE(FakePointOfSale)
Q_DECLARE_METATYPE(ScriptedAnswer)

namespace {

// The text expected when the refusal 10016 comes back a second time and the client stops trying.
const QString kNumberingAdvice = QStringLiteral(
    "La numeración no es la esperada: el número debe ser el siguiente al último comprobante autorizado. "
    "Reintentá; si persiste, consultá a ARCA.");

// ARCA reports a refused ticket inside an ordinary HTTP 200 answer, so the client has to find it
// in the body and not in the status. Scripting this for FECAESolicitar refuses the ticket at that
// step alone, while the last-number query before it still succeeds.
const QByteArray kTokenRefused =
    "<Envelope><Body><FECAESolicitarResult><Errors><Err><Code>600</Code>"
    "<Msg>ValidacionDeToken: No validaron las firmas digitales</Msg></Err></Errors></FECAESolicitarResult></Body></Envelope>";

// Sets just the type and total; the other fields keep their defaults, which the tests rely on: no
// receiver document (sent as DocTipo 99, DocNro 0), point of sale 1, and a retry at another point
// of sale allowed.
CaeRequest invoiceB(double total = 121)
{
    CaeRequest request;
    request.receiptType = 6;
    request.total = total;
    return request;
}

// Runs the event loop until the coroutine ends, so a test reads like blocking code. The temporary
// client lives to the end of the full expression and so outlasts the wait. As every call has a new
// client, whatever carries over from one call to the next, such as the ticket, is not held in the
// client object.
CaeResult requestCae(const ArcaIssuer &issuer, CaeRequest request)
{
    return QCoro::waitFor(ArcaClient().requestCae(issuer, std::move(request)));
}

// Gives the body of the newest FECAESolicitar, so after a re-send it is the second request that
// gets checked.
XmlDocument lastCaeRequest(FakeArca &arca)
{
    const auto requests = arca.wsfeRequests(QStringLiteral("FECAESolicitar"));
    const auto document = XmlDocument::parse(requests.isEmpty() ? QByteArray() : requests.last().body);
    // A QVERIFY would return without a value, which this function cannot do, so a missing or
    // unreadable request ends the whole test program.
    if (!document)
        qFatal("no FECAESolicitar was sent");
    return *document;
}

// A missing element becomes a visible "(missing)", so a comparison fails with a readable message
// and no empty optional is dereferenced.
QString text(const XmlDocument &document, const QString &name)
{
    return document.textOf(name).value_or(QStringLiteral("(missing)"));
}

// Reads the file itself, not the text ArcaClient holds in memory, so that the two can be compared.
// A file that cannot be opened gives an empty string.
QString attemptFile()
{
    QFile file(arcaAttemptFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The local calendar date, not the UTC one: late in the evening the two can differ, and the
// receipt carries the local date.
QString today(const QString &format)
{
    return DateTime::now().toLocalQDateTime().date().toString(format);
}

// Keeps what the client gives it; may refuse requests or fail to keep an authorisation.
class RecordingJournal final : public CaeJournal
{
public:
    // Takes the fake so that keepRequest can ask how much ARCA had received at that moment.
    explicit RecordingJournal(FakeArca &arca) : m_arca(arca) {}

    // Returns the reason for refusing, or nothing to let the request go out. The request is
    // recorded even when refused, so a test can still look at one that was never sent.
    std::optional<QString> keepRequest(const SentCaeRequest &request) override
    {
        requests.append(request);
        // The count is taken inside the call because its value at this instant is what proves the
        // order: 0 for a first request means it was kept before it left.
        sentBefore.append(int(m_arca.wsfeRequests("FECAESolicitar").size()));
        return refusal;
    }
    // Records the result first and then answers with keepsAuthorisations. False plays a CAE that
    // ARCA gave but that could not be stored, which leaves the request awaiting an answer.
    bool keepAuthorisation(const SentCaeRequest &request, const CaeResult &result) override
    {
        authorised.append({request.fields.number, result});
        return keepsAuthorisations;
    }

    // Empty lets requests through; a text stops them and reaches the caller as the error, word for
    // word.
    std::optional<QString> refusal;
    bool keepsAuthorisations = true;
    QList<SentCaeRequest> requests;
    QList<int> sentBefore; // how many FECAESolicitar ARCA had seen as each was kept
    // The number that was asked for, paired with the result it got.
    QList<std::pair<qint64, CaeResult>> authorised;

private:
    // Not owned. The fixture must outlive the journal, so tests declare the fixture first.
    FakeArca &m_arca;
};

// How the request of the first run ended, as the next run of the program finds it. ArcaUnreachable
// begins like AuthorisedCaeNotKept and differs only after the restart, when ARCA stops answering.
enum class LostRequest {
    AuthorisedCaeNotKept,
    NeverArrived,
    AnotherComputersNumber,
    Refused,
    ArcaUnreachable
};

} // namespace

// Placed after the anonymous namespace because the macro needs global scope and the complete enum.
Q_DECLARE_METATYPE(LostRequest)
Q_DECLARE_METATYPE(UnansweredResolution::Outcome)

class CaeRequestTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls initTestCase before the tests and then runs the slots in the order declared. A
    // slot ending in _data fills the table for the slot of the same name without the suffix, which
    // then runs once per row.
    void initTestCase();
    void authorisesTheNextNumber();
    void receiverFields_data();
    void receiverFields();
    void switchesToTheOnlyActivePointOfSale();
    void keepsThePointOfSale_data();
    void keepsThePointOfSale();
    void retryIsSentOnlyOnce();
    void pointsOfSaleUnknown();
    void refusals_data();
    void refusals();
    void lostAnswerOfAnAuthorisedReceipt_data();
    void lostAnswerOfAnAuthorisedReceipt();
    void lostAnswerOfAReceiptNeverAuthorised();
    void acceptedWithoutCae();
    void numberTakenByAnotherComputer();
    void numberTakenTwice();
    void lostAnswerOfAnotherComputersReceipt();
    void lastNumberUnknown_data();
    void lastNumberUnknown();
    void failureGuard();
    void expiredTicketIsRenewed_data();
    void expiredTicketIsRenewed();
    void expiredTicketNotRenewed();
    void requestsRunOneAtATime();
    void eachRequestIsKeptBeforeItGoesOut();
    void requestTheJournalCannotKeepIsNotSent();
    void unansweredRequestAfterARestart_data();
    void unansweredRequestAfterARestart();
};

void CaeRequestTest::initTestCase()
{
    // The test certificates are shared by the fixtures. If they could not be made, failing here
    // keeps the tests from running and reporting the same cause again and again.
    QVERIFY2(ArcaTestFixture::pki().isValid(), qPrintable(ArcaTestFixture::pki().error()));
}

// The plain success path, followed from the request sent to the QR link and the diagnostic file.
// With 41 as the last number of point of sale 1 and type 6, the receipt must be 42.
void CaeRequestTest::authorisesTheNextNumber()
{
    ArcaTestFixture fixture;
    fixture.arca().setLastNumber(1, 6, 41);
    ArcaIssuer issuer = fixture.issuer();
    const CaeResult result = requestCae(issuer, invoiceB());
    QVERIFY2(result.ok, qPrintable(result.error.value_or(QString())));
    QCOMPARE(result.number, std::optional<qint64>(42));
    QCOMPARE(result.cae.value_or(QString()).size(), 14);
    QCOMPARE(result.caeDueDate, std::optional<QDate>(DateTime::now().toLocalQDateTime().date().addDays(10)));
    QCOMPARE(fixture.arca().lastNumber(1, 6), 42);

    const XmlDocument sent = lastCaeRequest(fixture.arca());
    QCOMPARE(text(sent, "Cuit"), QStringLiteral("20123456786"));
    QCOMPARE(text(sent, "CbteDesde"), QStringLiteral("42"));
    QCOMPARE(text(sent, "CbteFch"), today("yyyyMMdd"));
    // Only the total is given; the client works out the rest. 121.00 / 1.21 = 100.00 net, and
    // 121.00 - 100.00 = 21.00 VAT.
    QCOMPARE(text(sent, "ImpTotal"), QStringLiteral("121.00"));
    QCOMPARE(text(sent, "ImpNeto"), QStringLiteral("100.00"));
    QCOMPARE(text(sent, "ImpIVA"), QStringLiteral("21.00"));
    QCOMPARE(text(sent, "ImpOpEx"), QStringLiteral("0.00"));
    // With a single AlicIva in the request, the Id, BaseImp and Importe read below can only belong
    // to it.
    QCOMPARE(sent.findAll("AlicIva").size(), 1);
    QCOMPARE(text(sent, "Id"), QStringLiteral("5"));
    QCOMPARE(text(sent, "BaseImp"), QStringLiteral("100.00"));
    QCOMPARE(text(sent, "Importe"), QStringLiteral("21.00"));
    QCOMPARE(text(sent, "DocTipo"), QStringLiteral("99"));
    QCOMPARE(text(sent, "DocNro"), QStringLiteral("0"));

    // The link is the configured base followed by a JSON object in base64, so cutting off the
    // prefix leaves what has to be decoded.
    const QString prefix = fixture.settings().qrBaseUrl;
    QVERIFY(result.qrUrl.value_or(QString()).startsWith(prefix));
    const QJsonObject qr = QJsonDocument::fromJson(QByteArray::fromBase64(result.qrUrl->mid(prefix.size()).toLatin1())).object();
    QCOMPARE(qr.value("fecha").toString(), today("yyyy-MM-dd"));
    // Compared as a double because 20123456786 does not fit in a 32-bit int, for which toInt would
    // give 0. The 14 digits of a CAE are still exact in a double.
    QCOMPARE(qr.value("cuit").toDouble(), 20123456786.0);
    QCOMPARE(qr.value("ptoVta").toInt(), 1);
    QCOMPARE(qr.value("tipoCmp").toInt(), 6);
    QCOMPARE(qr.value("nroCmp").toInt(), 42);
    QCOMPARE(qr.value("importe").toDouble(), 121.0);
    QCOMPARE(qr.value("tipoDocRec").toInt(), 99);
    QCOMPARE(qr.value("codAut").toDouble(), result.cae->toDouble());

    // The report is for failures, so a success must leave it empty.
    QCOMPARE(ArcaClient::lastArcaReport(), QString());
    // Logs in again to get hold of the ticket in use, whose token and sign are then searched for
    // in the diagnostic text.
    const WsaaTicket ticket = *await(ArcaClient().wsaaLogin(issuer)).value;
    const QString diagnostic = attemptFile();
    QCOMPARE(diagnostic, ArcaClient::lastArcaAttemptText());
    QVERIFY(diagnostic.startsWith(QStringLiteral("Vendrix - diagnostico ultimo intento de facturacion ARCA\nFecha: ")));
    QVERIFY(diagnostic.contains(QStringLiteral("\nAmbiente: HOMOLOGACION\nCUIT emisor: 20123456786 | Pto. Venta: 1 | CbteTipo: 6 | Nro: 42\n"
                                               "DocTipo: 99 | DocNro: 0 | CondicionIVAReceptorId: 5\n"
                                               "ImpTotal: 121.00 | ImpNeto: 100.00 | ImpIVA: 21.00 | ImpOpEx: 0.00\n"
                                               "HTTP: 200 | Resultado: A\n")));
    // The request is written to the file with its credentials masked. The placeholder shows that
    // the element is still there, and the two checks below that the real values are not.
    QVERIFY(diagnostic.contains(QStringLiteral("<ar:Token>***</ar:Token>")));
    QVERIFY(!diagnostic.contains(ticket.token));
    QVERIFY(!diagnostic.contains(ticket.sign));
    // Masks the permissions down to the read bits of group and others and expects none of them to
    // be set.
    QCOMPARE(QFileInfo(arcaAttemptFilePath()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
             QFileDevice::Permissions());
    // Kept beside the tickets in the private folder, not under a fixed name in the shared
    // temporary one.
    const QFileInfo folder(QFileInfo(arcaAttemptFilePath()).absolutePath());
    QCOMPARE(folder.absoluteFilePath(), QFileInfo(fixture.ticketFolder()).absoluteFilePath());
    // Qt reports the current user's rights next to the owner's. The User bits are masked out
    // first, so what remains must be exactly read, write and enter for the owner and nothing for
    // group or others.
    QCOMPARE(folder.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void CaeRequestTest::receiverFields_data()
{
    QTest::addColumn<int>("receiptType");
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("documentType");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<bool>("threeAssociatedValues");
    QTest::addColumn<QString>("sentType");
    QTest::addColumn<QString>("sentNumber");
    QTest::addColumn<QString>("conditionId");
    QTest::addColumn<bool>("associated");

    // The dashes are dropped on the way: 30-71234567-4 is sent as 30712345674.
    QTest::newRow("credit note B to an exempt CUIT") << 8 << "30-71234567-4" << 80 << "IVA Exento" << true
                                                     << "80" << "30712345674" << "4" << true;
    // Type and point of sale without a number do not identify a receipt, so no CbtesAsoc may be
    // sent.
    QTest::newRow("only two associated values") << 8 << "30-71234567-4" << 80 << "IVA Exento" << false
                                                << "80" << "30712345674" << "4" << false;
    // Without a usable document the request says DocTipo 99 and DocNro 0, whatever document type
    // was given. This row and the next share a condition but expect different ids, 5 for receipt
    // type 11 and 6 for type 1, so the id does not follow from the condition text alone.
    QTest::newRow("document 0 means none") << 11 << "0" << 96 << "Monotributo" << false << "99" << "0" << "5" << false;
    QTest::newRow("dash means none") << 1 << "-" << 80 << "Monotributo" << false << "99" << "0" << "6" << false;
    QTest::newRow("DNI with points") << 11 << "12.345.678" << 96 << "" << false << "96" << "12345678" << "5" << false;
}

// Sends one receipt per row and checks the receiver part of the request, including how an
// incomplete associated receipt is treated.
void CaeRequestTest::receiverFields()
{
    QFETCH(int, receiptType);
    QFETCH(QString, document);
    QFETCH(int, documentType);
    QFETCH(QString, condition);
    QFETCH(bool, threeAssociatedValues);
    QFETCH(QString, sentType);
    QFETCH(QString, sentNumber);
    QFETCH(QString, conditionId);
    QFETCH(bool, associated);

    ArcaTestFixture fixture;
    // Starting from 39, the receipt authorised next gets number 40, the one used as
    // associatedNumber below.
    fixture.arca().setLastNumber(1, 6, 39);
    fixture.arca().authoriseElsewhere(1, 6, QStringLiteral("100.00"), QStringLiteral("82.64"),
                                      QStringLiteral("17.36"), 0); // the invoice the notes refer to
    ArcaIssuer issuer = fixture.issuer();
    CaeRequest request;
    request.receiptType = receiptType;
    request.receiverDocument = document;
    request.receiverDocumentType = documentType;
    request.receiverVatCondition = condition;
    request.total = 50;
    request.associatedType = 6;
    request.associatedPointOfSale = 1;
    // Type and point of sale are set in every row; the number alone decides whether the
    // association is complete.
    if (threeAssociatedValues)
        request.associatedNumber = 40;
    // ARCA refuses a credit note without its associated receipt.
    QCOMPARE(requestCae(issuer, request).ok, receiptType != 8 || associated);
    // Looks at the request even in the row ARCA refuses, since it was sent all the same.
    const XmlDocument sent = lastCaeRequest(fixture.arca());
    QCOMPARE(text(sent, "DocTipo"), sentType);
    QCOMPARE(text(sent, "DocNro"), sentNumber);
    QCOMPARE(text(sent, "CondicionIVAReceptorId"), conditionId);
    QCOMPARE(sent.find("CbtesAsoc") != nullptr, associated);
}

// ARCA refuses point 1, and as 4 is the only active one the client sends the receipt again from
// there. Numbering is separate for each point of sale, so the last number has to be asked for
// anew: 9 at point 4 gives 10.
void CaeRequestTest::switchesToTheOnlyActivePointOfSale()
{
    ArcaTestFixture fixture;
    fixture.arca().setPointsOfSale({{1, "CAE", true}, {4}});
    fixture.arca().setLastNumber(4, 6, 9);
    ArcaIssuer issuer = fixture.issuer();
    const CaeResult result = requestCae(issuer, invoiceB());
    QVERIFY2(result.ok, qPrintable(result.error.value_or(QString())));
    QCOMPARE(result.pointOfSale, std::optional<qint64>(4));
    QCOMPARE(result.number, std::optional<qint64>(10));
    QCOMPARE(fixture.arca().wsfeRequests("FECAESolicitar").size(), 2);
    QCOMPARE(text(lastCaeRequest(fixture.arca()), "PtoVta"), QStringLiteral("4"));
    // The first refusal was overcome, so it must not remain in the report.
    QCOMPARE(ArcaClient::lastArcaReport(), QString());
}

// Three reasons to stay at point 1: the caller forbids the change, two active points leave the
// choice open, or the sole active point is the one already used.
void CaeRequestTest::keepsThePointOfSale_data()
{
    QTest::addColumn<QList<FakePointOfSale>>("points");
    QTest::addColumn<bool>("allowRetry");
    QTest::addColumn<bool>("scriptRefusal");

    QTest::newRow("retry not allowed") << QList<FakePointOfSale>{{1, "CAE", true}, {4}} << false << false;
    QTest::newRow("two active points") << QList<FakePointOfSale>{{1, "CAE", true}, {4}, {5}} << true << false;
    // Point 1 is active here, so the fake would accept the receipt; the refusal has to be
    // scripted.
    QTest::newRow("the only active point is ours") << QList<FakePointOfSale>{{1}, {2, "CAE", true}} << true << true;
}

// Without a change of point of sale there is one request, and the user gets an explanation built
// from ARCA's own list of points.
void CaeRequestTest::keepsThePointOfSale()
{
    QFETCH(QList<FakePointOfSale>, points);
    QFETCH(bool, allowRetry);
    QFETCH(bool, scriptRefusal);
    ArcaTestFixture fixture;
    fixture.arca().setPointsOfSale(points);
    if (scriptRefusal)
        fixture.arca().scriptCae(FakeCaeScript::refusal("R", {}, {{10005, "Punto de venta no habilitado"}}));
    ArcaIssuer issuer = fixture.issuer();
    CaeRequest request = invoiceB();
    request.allowPointOfSaleRetry = allowRetry;
    const CaeResult result = requestCae(issuer, request);
    QVERIFY(!result.ok);
    // Asks for the list again so that the expected texts are built from the same data the client
    // had.
    const auto listed = await(ArcaClient().getPointsOfSale(issuer));
    QCOMPARE(result.error.value_or(QString()), explainPointOfSaleRejection(1, *listed.value));
    QCOMPARE(fixture.arca().wsfeRequests("FECAESolicitar").size(), 1);

    const QString pointsLine = QStringLiteral("Puntos de venta en ARCA (FEParamGetPtosVenta): ") + describePointsOfSale(*listed.value);
    // The list closes both the report and the attempt file, under a different heading in each.
    QVERIFY(ArcaClient::lastArcaReport().endsWith(QStringLiteral("\n") + pointsLine));
    QVERIFY(attemptFile().endsWith(QStringLiteral("\n--- PUNTOS DE VENTA EN ARCA (FEParamGetPtosVenta) ---\n")
                                   + describePointsOfSale(*listed.value)));
}

void CaeRequestTest::retryIsSentOnlyOnce()
{
    ArcaTestFixture fixture;
    fixture.arca().setPointsOfSale({{1, "CAE", true}, {4}});
    // Scripts are taken in order, one per FECAESolicitar. The default one leaves the first request
    // to the fake's own rules, which refuse point 1; the next refuses the re-send from point 4.
    // Without a limit the client could go on changing points.
    fixture.arca().scriptCae(FakeCaeScript());
    fixture.arca().scriptCae(FakeCaeScript::refusal("R", {}, {{10005, "Punto de venta no habilitado"}}));
    ArcaIssuer issuer = fixture.issuer();
    const CaeResult result = requestCae(issuer, invoiceB());
    QVERIFY(!result.ok);
    QVERIFY(result.error.value_or(QString()).startsWith(QStringLiteral("ARCA rechazó el punto de venta 4 aunque figura activo.")));
    QCOMPARE(text(lastCaeRequest(fixture.arca()), "PtoVta"), QStringLiteral("4"));
    QCOMPARE(fixture.arca().wsfeRequests("FECAESolicitar").size(), 2);
}

void CaeRequestTest::pointsOfSaleUnknown()
{
    ArcaTestFixture fixture;
    fixture.arca().setPointsOfSale({{1, "CAE", true}, {4}});
    // The list cannot be had, so the client does not know that point 4 is active. It must neither
    // guess nor hide the refusal: it falls back to the general explanation of code 10005.
    fixture.arca().scriptWsfe("FEParamGetPtosVenta", ScriptedAnswer::withStatus(503));
    ArcaIssuer issuer = fixture.issuer();
    const CaeResult result = requestCae(issuer, invoiceB());
    QVERIFY(!result.ok);
    QCOMPARE(result.error.value_or(QString()), explainArcaCode({10005, QString()}));
    QCOMPARE(fixture.arca().wsfeRequests("FECAESolicitar").size(), 1);
    // With no list received, neither text may show a heading for one.
    QVERIFY(!ArcaClient::lastArcaReport().contains(QStringLiteral("Puntos de venta")));
    QVERIFY(!attemptFile().contains(QStringLiteral("PUNTOS DE VENTA")));
}

void CaeRequestTest::refusals_data()
{
    QTest::addColumn<FakeCaeScript>("script");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("reportMessages");

    // Added only when ARCA gives no detail at all; a known code has an explanation of its own.
    const QString hint = "\nVerificá la configuración desde Ajustes → Fiscal → \"Verificar facturación\".";
    // The code sits in the first list of messages here and in the second list in the next row;
    // both have to be read.
    QTest::newRow("refused with an error") << FakeCaeScript::refusal("R", {{10048, "Importes"}})
        << "Error de validación de importes en ARCA (10048): la suma de neto e IVA no coincide con el total."
        << "[10048] Importes";
    QTest::newRow("partial counts as refused") << FakeCaeScript::refusal("P", {}, {{10013, "Doc"}})
        << "Para este monto o tipo de comprobante, ARCA exige identificar al cliente con DNI o CUIT válido."
        << "[10013] Doc";
    // Only ARCA's codes count, not a number inside a message.
    QTest::newRow("point-of-sale code inside a message") << FakeCaeScript::refusal("R", {{10048, "Importe 11002.50 no coincide"}})
        << "Error de validación de importes en ARCA (10048): la suma de neto e IVA no coincide con el total."
        << "[10048] Importe 11002.50 no coincide";
    QTest::newRow("without any message") << FakeCaeScript::refusal("R", {})
        << "Rechazo ARCA: sin detalle (HTTP 200)" + hint << "(sin detalle)";
}

// Checks each refusal in two forms: the error, worded for the user, and the report, which quotes
// ARCA literally.
void CaeRequestTest::refusals()
{
    QFETCH(FakeCaeScript, script);
    QFETCH(QString, error);
    QFETCH(QString, reportMessages);
    ArcaTestFixture fixture;
    fixture.arca().setLastNumber(1, 6, 3);
    fixture.arca().scriptCae(script);
    ArcaIssuer issuer = fixture.issuer();
    const CaeResult result = requestCae(issuer, invoiceB());
    QVERIFY(!result.ok);
    QCOMPARE(result.error.value_or(QString()), error);
    // A refused receipt has no number. The 4 that was asked for, one after the last number 3,
    // appears in the report only.
    QVERIFY(!result.cae && !result.number && !result.qrUrl);
    // The list of points is asked for only after a point-of-sale refusal. Reading 11002 out of the
    // amount 11002.50 would show up here as a query.
    QCOMPARE(fixture.arca().wsfeRequests("FEParamGetPtosVenta").size(), 0);
    QCOMPARE(ArcaClient::lastArcaReport(),
             QStringLiteral("Ambiente: HOMOLOGACION | CUIT: 20123456786\nPto. Venta: 1 | CbteTipo: 6 | Nro: 4 | HTTP: 200\n"
                            "Respuesta literal de ARCA: ") + reportMessages);
}

void CaeRequestTest::lostAnswerOfAnAuthorisedReceipt_data()
{
    QTest::addColumn<FakeCaeScript::Outcome>("outcome");
    QTest::addColumn<int>("arcaClockAhead");
    // In these rows the fake authorises the receipt first and then spoils the answer, so the
    // number is used up although the client never learns its CAE.
    QTest::newRow("time-out") << FakeCaeScript::Outcome::AuthoriseAndHang << 0;
    QTest::newRow("502 without fault") << FakeCaeScript::Outcome::AuthoriseAndFail502 << 0;
    QTest::newRow("unreadable body") << FakeCaeScript::Outcome::AuthoriseAndGarble << 0;
    // A body nested this deep has to count as an unreadable answer, just like the garbled one.
    QTest::newRow("90,000 nested elements") << FakeCaeScript::Outcome::AuthoriseAndNest << 0;
    // The HTTP client sends the request again on a dropped connection; ARCA refuses the
    // number it already authorised with 10016.
    QTest::newRow("connection dropped") << FakeCaeScript::Outcome::AuthoriseAndDrop << 0;
    // Whether a receipt is ours depends on when ARCA processed it. A clock 600 seconds off in
    // either direction must not make our own receipt look like someone else's.
    QTest::newRow("ARCA's clock 10 minutes behind") << FakeCaeScript::Outcome::AuthoriseAndHang << -600;
    QTest::newRow("ARCA's clock 10 minutes ahead") << FakeCaeScript::Outcome::AuthoriseAndFail502 << 600;
}

// The client must recover the CAE by consulting the receipt. Asking for a new number instead would
// leave two authorised receipts for one sale.
void CaeRequestTest::lostAnswerOfAnAuthorisedReceipt()
{
    QFETCH(FakeCaeScript::Outcome, outcome);
    QFETCH(int, arcaClockAhead);
    ArcaTestFixture fixture;
    fixture.expectHangs();
    fixture.arca().setClockOffset(arcaClockAhead);
    fixture.arca().setLastNumber(1, 6, 41);
    fixture.arca().scriptCae(FakeCaeScript::with(outcome));
    ArcaIssuer issuer = fixture.issuer();
    const CaeResult result = requestCae(issuer, invoiceB());
    QVERIFY2(result.ok, qPrintable(result.error.value_or(QString())));
    QCOMPARE(result.number, std::optional<qint64>(42));
    QCOMPARE(result.cae.value_or(QString()).size(), 14);
    QVERIFY(result.caeDueDate && result.qrUrl);
    // One receipt and last number 42 together show that recovery did not authorise a second one.
    QCOMPARE(fixture.arca().authorisedCount(), 1);
    QCOMPARE(fixture.arca().lastNumber(1, 6), 42);
    QCOMPARE(fixture.arca().wsfeRequests("FECompConsultar").size(), 1);
    QVERIFY(attemptFile().contains(QStringLiteral("--- RECUPERADO CON FECompConsultar ---")));
    QCOMPARE(ArcaClient::lastArcaReport(), QString());
}

void CaeRequestTest::lostAnswerOfAReceiptNeverAuthorised()
{
    ArcaTestFixture fixture;
    fixture.expectHangs();
    fixture.arca().setLastNumber(1, 6, 41);
    // The request hangs without being processed, unlike AuthoriseAndHang, so ARCA's last number
    // stays at 41.
    fixture.arca().scriptWsfe("FECAESolicitar", ScriptedAnswer::hang());
    ArcaIssuer issuer = fixture.issuer();
    const CaeResult result = requestCae(issuer, invoiceB());
    QVERIFY(!result.ok);
    QCOMPARE(result.error.value_or(QString()), QStringLiteral("No se pudo emitir la factura: ARCA no respondió a tiempo (127.0.0.1)."));
    QCOMPARE(ArcaClient::lastArcaReport(), QStringLiteral("Excepción técnica: ARCA no respondió a tiempo (127.0.0.1)."));
    // A last number of 41 is below the 42 asked for, which already settles that the receipt was
    // not authorised. There is nothing to consult.
    QCOMPARE(fixture.arca().wsfeRequests("FECompConsultar").size(), 0);

    // The next request asks the same number again.
    QCOMPARE(requestCae(issuer, invoiceB()).number, std::optional<qint64>(42));
}

// An approval without a CAE is no success: the receipt could not be printed as valid, so the
// result is an error that says what happened.
void CaeRequestTest::acceptedWithoutCae()
{
    ArcaTestFixture fixture;
    fixture.arca().scriptWsfe("FECAESolicitar", ScriptedAnswer::withStatus(
        200, "<Envelope><Body><FECAESolicitarResult><FeCabResp><Resultado>A</Resultado></FeCabResp>"
             "</FECAESolicitarResult></Body></Envelope>"));
    ArcaIssuer issuer = fixture.issuer();
    const CaeResult result = requestCae(issuer, invoiceB());
    QVERIFY(!result.ok);
    QCOMPARE(result.error.value_or(QString()),
             QStringLiteral("No se pudo emitir la factura: ARCA autorizó el comprobante pero no devolvió un CAE legible."));
}

void CaeRequestTest::numberTakenByAnotherComputer()
{
    // Another computer took number 8 with a receipt of the same total to a Consumidor Final;
    // ARCA reports 7 as the last number once, so this computer asks for 8.
    ArcaTestFixture fixture;
    fixture.arca().setLastNumber(1, 6, 7);
    fixture.arca().authoriseElsewhere(1, 6, "121.00", "100.00", "21.00", 120);
    fixture.arca().reportStaleLastNumberOnce();
    const ArcaIssuer issuer = fixture.issuer();
    const CaeResult result = requestCae(issuer, invoiceB());
    QVERIFY2(result.ok, qPrintable(result.error.value_or(QString())));
    QCOMPARE(result.number, std::optional<qint64>(9));
    // The other computer's 8 and our 9.
    QCOMPARE(fixture.arca().authorisedCount(), 2);
    QCOMPARE(fixture.arca().lastNumber(1, 6), 9);
    QCOMPARE(fixture.arca().wsfeRequests("FECAESolicitar").size(), 2);
    QCOMPARE(text(lastCaeRequest(fixture.arca()), "CbteDesde"), QStringLiteral("9"));
    // The refusal of 8 could also mean that our own first sending was authorised and its answer
    // lost. The client therefore consults 8 once, finds that it is not ours, and only then asks
    // for 9.
    QCOMPARE(fixture.arca().wsfeRequests("FECompConsultar").size(), 1);
}

void CaeRequestTest::numberTakenTwice()
{
    // The next number is asked for once; a second refusal is the user's to read.
    ArcaTestFixture fixture;
    // Both the request and its re-send are refused with 10016, so the count below must stop at
    // two.
    fixture.arca().scriptCae(FakeCaeScript::refusal("R", {}, {{10016, "Numero no correlativo"}}));
    fixture.arca().scriptCae(FakeCaeScript::refusal("R", {}, {{10016, "Numero no correlativo"}}));
    const CaeResult result = requestCae(fixture.issuer(), invoiceB());
    QVERIFY(!result.ok);
    QCOMPARE(result.error.value_or(QString()), kNumberingAdvice);
    QCOMPARE(fixture.arca().wsfeRequests("FECAESolicitar").size(), 2);
    QCOMPARE(fixture.arca().authorisedCount(), 0);
}

void CaeRequestTest::lostAnswerOfAnotherComputersReceipt()
{
    // Our request for 8 never arrives, and ARCA holds another computer's look-alike 8 that it
    // processed before our request was sent: it is not ours.
    ArcaTestFixture fixture;
    fixture.expectHangs();
    fixture.arca().setLastNumber(1, 6, 7);
    fixture.arca().authoriseElsewhere(1, 6, "121.00", "100.00", "21.00", 60);
    fixture.arca().reportStaleLastNumberOnce();
    fixture.arca().scriptWsfe("FECAESolicitar", ScriptedAnswer::hang());
    const CaeResult result = requestCae(fixture.issuer(), invoiceB());
    QVERIFY(!result.ok);
    QVERIFY(!result.cae && !result.number);
    QCOMPARE(result.error.value_or(QString()), QStringLiteral("No se pudo emitir la factura: ARCA no respondió a tiempo (127.0.0.1)."));
    // ARCA's last number is now 8, the very number asked for, so it no longer settles the matter
    // as it does when nothing was authorised. The receipt has to be consulted, and it turns out to
    // belong to someone else.
    QCOMPARE(fixture.arca().wsfeRequests("FECompConsultar").size(), 1);
}

void CaeRequestTest::lastNumberUnknown_data()
{
    QTest::addColumn<ScriptedAnswer>("answer");
    QTest::addColumn<QString>("cause");

    const QString busy = QStringLiteral("ARCA no responde momentáneamente. Reintentá en unos minutos.");
    // A maintenance page served with status 200. Its unclosed br makes it invalid as XML, so the
    // status alone must not be taken for an answer.
    ScriptedAnswer html = ScriptedAnswer::withStatus(200, "<html><body><h1>Mantenimiento</h1><br></body></html>");
    html.contentType = "text/html";
    QTest::newRow("HTTP error") << ScriptedAnswer::withStatus(503) << "Código ARCA 503: " + busy;
    QTest::newRow("HTML page") << html
                               << "Código ARCA 200: ARCA devolvió una respuesta inesperada. Reintentá en unos minutos.";
    QTest::newRow("fault") << FakeArca::wsaaFault("soap:Server", "Error interno", 500) << "Código ARCA 500: " + busy;
    QTest::newRow("ARCA's error") << ScriptedAnswer::withStatus(
        200, "<Envelope><Body><FECompUltimoAutorizadoResult><Errors><Err><Code>502</Code>"
             "<Msg>Error interno de base de datos</Msg></Err></Errors></FECompUltimoAutorizadoResult></Body></Envelope>")
                                  << "Código ARCA 502: Error interno de base de datos";
    // A text that is not a number must not be read as 0, which would make 1 the next number.
    QTest::newRow("no number") << ScriptedAnswer::withStatus(
        200, "<Envelope><Body><FECompUltimoAutorizadoResult><CbteNro>siete</CbteNro>"
             "</FECompUltimoAutorizadoResult></Body></Envelope>")
                               << "ARCA no devolvió el último comprobante autorizado.";
    QTest::newRow("no answer") << ScriptedAnswer::hang() << "ARCA no respondió a tiempo (127.0.0.1).";
}

void CaeRequestTest::lastNumberUnknown()
{
    // Nothing is asked for without the last number: a guessed number 1 could meet an older
    // receipt 1.
    QFETCH(ScriptedAnswer, answer);
    QFETCH(QString, cause);
    ArcaTestFixture fixture;
    fixture.expectHangs();
    fixture.arca().scriptWsfe("FECompUltimoAutorizado", answer);
    const CaeResult result = requestCae(fixture.issuer(), invoiceB());
    QVERIFY(!result.ok);
    // The error is built in layers: what failed for the user, which step failed, and then the
    // cause given in the row.
    QCOMPARE(result.error.value_or(QString()),
             "No se pudo emitir la factura: No se pudo consultar el último comprobante autorizado en ARCA: " + cause);
    QCOMPARE(fixture.arca().wsfeRequests("FECAESolicitar").size(), 0);
}

// A failure before anything is sent still has to reach the user, the report and the attempt file,
// each with its own prefix before the same reason.
void CaeRequestTest::failureGuard()
{
    ArcaTestFixture fixture;
    ArcaIssuer issuer = fixture.issuer();
    issuer.certificatePath.reset();
    const QString missing = QStringLiteral("Los archivos de Certificado (.crt) o Clave (.key) no están configurados.");
    const CaeResult result = requestCae(issuer, invoiceB());
    QVERIFY(!result.ok);
    QCOMPARE(result.error.value_or(QString()), QStringLiteral("No se pudo emitir la factura: ") + missing);
    QCOMPARE(ArcaClient::lastArcaReport(), QStringLiteral("Excepción técnica: ") + missing);
    // Compared in full: with no request to describe, the file holds this one line.
    QCOMPARE(attemptFile(), QStringLiteral("EXCEPCION al emitir la factura: ") + missing);
    QCOMPARE(ArcaClient::lastArcaAttemptText(), attemptFile());
}

void CaeRequestTest::expiredTicketIsRenewed_data()
{
    QTest::addColumn<bool>("refusedAtTheRequest");
    QTest::newRow("refused at the last-number query") << false;
    QTest::newRow("refused at FECAESolicitar") << true;
}

// A ticket ARCA no longer accepts is replaced without the user noticing, at whichever step the
// refusal comes.
void CaeRequestTest::expiredTicketIsRenewed()
{
    QFETCH(bool, refusedAtTheRequest);
    ArcaTestFixture fixture;
    const ArcaIssuer issuer = fixture.issuer();
    // Obtains the first ticket and uses up number 1.
    QVERIFY(requestCae(issuer, invoiceB()).ok);
    // The scripted refusal hits FECAESolicitar alone. Invalidating the tickets makes the
    // last-number query fail first, before any receipt is sent.
    if (refusedAtTheRequest)
        fixture.arca().scriptWsfe("FECAESolicitar", ScriptedAnswer::withStatus(200, kTokenRefused));
    else
        fixture.arca().invalidateTickets();
    const CaeResult next = requestCae(issuer, invoiceB());
    QVERIFY2(next.ok, qPrintable(next.error.value_or(QString())));
    // The refused attempt used no number, so the receipt is still 2.
    QCOMPARE(next.number, std::optional<qint64>(2));
    // The original ticket and a single renewal.
    QCOMPARE(fixture.arca().ticketsIssued(), 2);
    // The request that ARCA authorised carried the new ticket.
    const WsaaTicket renewed = *await(ArcaClient().wsaaLogin(issuer)).value;
    QCOMPARE(text(lastCaeRequest(fixture.arca()), "Token"), renewed.token);
    // Three are the first receipt, the refused attempt and its re-send. In the other row the
    // refusal came before FECAESolicitar, so only the two successful ones are counted.
    QCOMPARE(fixture.arca().wsfeRequests("FECAESolicitar").size(), refusedAtTheRequest ? 3 : 2);
}

void CaeRequestTest::expiredTicketNotRenewed()
{
    ArcaTestFixture fixture;
    const ArcaIssuer issuer = fixture.issuer();
    QVERIFY(requestCae(issuer, invoiceB()).ok);
    fixture.arca().invalidateTickets();
    // Makes the renewal itself fail. The error must then give the reason for that and not the
    // expired ticket alone.
    fixture.arca().scriptWsaa(FakeArca::wsaaFault("ns1:cms.bad", "Firma inválida"));
    const CaeResult next = requestCae(issuer, invoiceB());
    QVERIFY(!next.ok);
    QCOMPARE(next.error.value_or(QString()),
             QStringLiteral("No se pudo emitir la factura: La sesión con ARCA venció y no se pudo renovar: ")
                 + explainWsaaFault(500, FakeArca::wsaaFault("ns1:cms.bad", "Firma inválida").body, false));
    // Only the first receipt got as far as FECAESolicitar.
    QCOMPARE(fixture.arca().wsfeRequests("FECAESolicitar").size(), 1);
}

// Two requests started together must still get consecutive numbers. If they overlapped, both would
// read 41 and ask for 42, and one would be refused.
void CaeRequestTest::requestsRunOneAtATime()
{
    ArcaTestFixture fixture;
    fixture.arca().setLastNumber(1, 6, 41);
    ArcaIssuer sale = fixture.issuer();
    ArcaIssuer annulment = fixture.issuer();
    // Client and issuers are named locals so that they stay alive until both tasks have finished.
    ArcaClient client;
    auto first = client.requestCae(sale, invoiceB(100));
    auto second = client.requestCae(annulment, invoiceB(200));
    const CaeResult a = QCoro::waitFor(first);
    const CaeResult b = QCoro::waitFor(second);
    QVERIFY2(a.ok && b.ok, qPrintable(a.error.value_or(QString()) + b.error.value_or(QString())));
    QCOMPARE(a.number, std::optional<qint64>(42));
    QCOMPARE(b.number, std::optional<qint64>(43));
}

void CaeRequestTest::eachRequestIsKeptBeforeItGoesOut()
{
    // Number 8 is taken by another computer: the re-send with 9 is kept too, before it goes out.
    ArcaTestFixture fixture;
    fixture.arca().setLastNumber(1, 6, 7);
    fixture.arca().authoriseElsewhere(1, 6, "121.00", "100.00", "21.00", 120);
    fixture.arca().reportStaleLastNumberOnce();
    RecordingJournal journal(fixture.arca());
    // The client only borrows the journal, which must last until the request ends.
    const CaeResult result =
        QCoro::waitFor(ArcaClient().requestCae(fixture.issuer(), invoiceB(), &journal));
    QVERIFY2(result.ok, qPrintable(result.error.value_or(QString())));
    QCOMPARE(journal.requests.size(), 2);
    QCOMPARE(journal.requests[0].fields.number, 8);
    QCOMPARE(journal.requests[1].fields.number, 9);
    QCOMPARE(journal.requests[1].cuit, QStringLiteral("20123456786"));
    QCOMPARE(journal.requests[1].fields.amounts.total, 121.0);
    // Nothing had been sent when 8 was kept, and only the refused 8 when 9 was kept. Keeping a
    // request after sending it would give 1 and 2.
    QCOMPARE(journal.sentBefore, (QList<int>{0, 1}));
    // The refused 8 brings no authorisation to keep; only 9 does.
    QCOMPARE(journal.authorised.size(), 1);
    QCOMPARE(journal.authorised[0].first, 9);
    QCOMPARE(journal.authorised[0].second.cae, result.cae);
    QCOMPARE(journal.authorised[0].second.qrUrl, result.qrUrl);
    // Its answer read and kept, it no longer awaits one.
    QVERIFY(!ArcaClient::awaitsAnswer(journal.requests[1]));
}

// Without a local record, a lost answer could not be settled after a restart, so a request the
// journal turns down must not go out.
void CaeRequestTest::requestTheJournalCannotKeepIsNotSent()
{
    ArcaTestFixture fixture;
    RecordingJournal journal(fixture.arca());
    journal.refusal = QStringLiteral(
        "No se puede facturar: no se pudo guardar el respaldo local del comprobante (disco lleno).");
    const CaeResult result =
        QCoro::waitFor(ArcaClient().requestCae(fixture.issuer(), invoiceB(), &journal));
    QVERIFY(!result.ok);
    // The journal's text is passed on as it is, without the prefix other failures get.
    QCOMPARE(result.error, journal.refusal);
    QCOMPARE(fixture.arca().wsfeRequests("FECAESolicitar").size(), 0);
    // What was never sent awaits no answer, even though the journal was shown it.
    QVERIFY(!ArcaClient::awaitsAnswer(journal.requests[0]));
}

void CaeRequestTest::unansweredRequestAfterARestart_data()
{
    QTest::addColumn<LostRequest>("lost");
    QTest::addColumn<UnansweredResolution::Outcome>("outcome");
    QTest::addColumn<int>("consults"); // FECompConsultar asked by the resolution
    // ARCA holds the number in this row and in the look-alike one, so the receipt has to be
    // consulted to learn whose it is.
    QTest::newRow("authorised, its CAE not kept")
        << LostRequest::AuthorisedCaeNotKept << UnansweredResolution::Outcome::Authorised << 1;
    QTest::newRow("never reached ARCA")
        << LostRequest::NeverArrived << UnansweredResolution::Outcome::NotAuthorised << 0;
    QTest::newRow("number of another computer's look-alike")
        << LostRequest::AnotherComputersNumber << UnansweredResolution::Outcome::NotAuthorised << 1;
    // The refusal was read in the first run, so the matter is settled without asking ARCA.
    QTest::newRow("refused, its answer read")
        << LostRequest::Refused << UnansweredResolution::Outcome::NotAuthorised << 0;
    // Silence proves nothing either way, so the outcome stays open and must not turn into
    // NotAuthorised.
    QTest::newRow("ARCA unreachable")
        << LostRequest::ArcaUnreachable << UnansweredResolution::Outcome::Unknown << 0;
}

// Plays two runs: the first sends a receipt that ends in one of the ways of LostRequest, the
// second settles it from the request the journal kept. The second may ask ARCA what happened but
// must never send the receipt again.
void CaeRequestTest::unansweredRequestAfterARestart()
{
    QFETCH(LostRequest, lost);
    QFETCH(UnansweredResolution::Outcome, outcome);
    QFETCH(int, consults);
    ArcaTestFixture fixture;
    fixture.expectHangs();
    RecordingJournal journal(fixture.arca());
    switch (lost) {
    case LostRequest::AuthorisedCaeNotKept:
    // Both cases need a receipt that ARCA authorised and the journal failed to store.
    case LostRequest::ArcaUnreachable:
        journal.keepsAuthorisations = false;
        break;
    case LostRequest::NeverArrived:
        fixture.arca().scriptWsfe("FECAESolicitar", ScriptedAnswer::hang());
        break;
    case LostRequest::AnotherComputersNumber:
        fixture.arca().setLastNumber(1, 6, 7);
        fixture.arca().authoriseElsewhere(1, 6, "121.00", "100.00", "21.00", 60);
        fixture.arca().reportStaleLastNumberOnce();
        fixture.arca().scriptWsfe("FECAESolicitar", ScriptedAnswer::hang());
        break;
    case LostRequest::Refused:
        // A refusal is an answer too. This is the one case that leaves nothing pending after the
        // first run.
        fixture.arca().scriptCae(FakeCaeScript::refusal("R", {{10015, "Documento invalido"}}));
        break;
    }
    const CaeResult first =
        QCoro::waitFor(ArcaClient().requestCae(fixture.issuer(), invoiceB(), &journal));
    // The request as the journal kept it is what the second run has to work with.
    const SentCaeRequest request = journal.requests.last();
    QCOMPARE(ArcaClient::awaitsAnswer(request), lost != LostRequest::Refused);

    // The next run of the program.
    // A request not held by ARCA may still be on its way for the time-out, and its moment of
    // sending, like ARCA's present, is known to a second (the Date header).
    fixture.restart();
    // Until that time has passed, a receipt missing at ARCA may still arrive, so NotAuthorised
    // could not be concluded. The look-alike case needs no wait: its number is already taken, so a
    // late request for it would be refused.
    if (lost == LostRequest::NeverArrived)
        QTest::qWait(4000);
    // Scripted only now, since the first run needed this query to get its number.
    if (lost == LostRequest::ArcaUnreachable)
        fixture.arca().scriptWsfe("FECompUltimoAutorizado", ScriptedAnswer::hang());
    // Counted from here because the first run may have consulted already, as it does for the
    // look-alike.
    const qsizetype consultsBefore = fixture.arca().wsfeRequests("FECompConsultar").size();
    const qsizetype requestsBefore = fixture.arca().server().requests().size();
    // A fresh journal, as a new run would have, so that what it holds comes from the resolution
    // alone.
    RecordingJournal later(fixture.arca());
    const UnansweredResolution resolution =
        QCoro::waitFor(ArcaClient().resolveUnansweredRequest(fixture.issuer(), request, later));
    QCOMPARE(resolution.outcome, outcome);
    QCOMPARE(fixture.arca().wsfeRequests("FECompConsultar").size() - consultsBefore, consults);
    QCOMPARE(fixture.arca().wsfeRequests("FECAESolicitar").size(), 1); // nothing sent again
    // The outcome was already known, so not a single request of any kind may reach ARCA.
    if (lost == LostRequest::Refused)
        QCOMPARE(fixture.arca().server().requests().size(), requestsBefore);
    if (outcome == UnansweredResolution::Outcome::Authorised) {
        // The first run succeeded for the user even though its CAE was not stored. The resolution
        // must bring back that same CAE, number and link.
        QVERIFY(first.ok);
        QCOMPARE(resolution.result.cae, first.cae);
        QCOMPARE(resolution.result.number, first.number);
        QCOMPARE(resolution.result.qrUrl, first.qrUrl);
        // The recovered CAE is handed to the new journal, once, which makes up for the one that
        // was not kept.
        QCOMPARE(later.authorised.size(), 1);
    }
    if (outcome == UnansweredResolution::Outcome::Unknown)
        QVERIFY(!resolution.reason.isEmpty());
    // Only an unknown outcome leaves the request pending, so that it can be settled later. The
    // request is a const copy, so the changed answer comes from state held outside it.
    QCOMPARE(ArcaClient::awaitsAnswer(request), outcome == UnansweredResolution::Outcome::Unknown);
}

// Provides an application object without a display, enough for the event loop that network and
// coroutines need. The moc file is included below because the Q_OBJECT class is defined in this
// source and not in a header.
QTEST_GUILESS_MAIN(CaeRequestTest)
#include "tst_cae_request.moc"
