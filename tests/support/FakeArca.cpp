/*
 * Plays ARCA's login service (WSAA) and invoicing service (WSFE) over a local HTTP server, keeping
 * its books in memory. A request is routed by path; a login checks the signed CMS with openssl and
 * issues a token and sign pair, which the invoicing operations then demand. Authorised receipts
 * and the last number of each point of sale and type are shared by the operations, so a number
 * granted by one is seen by the others. Tests can queue scripted answers, which are used up in
 * order before the normal behaviour resumes.
 */
#include "FakeArca.h"

#include "data/storage/DateTime.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// Serves both as the xmlns of the responses and as the prefix of the expected SOAPAction; the
// operation's name is appended directly, so the final slash matters.
const QString kWsfeNamespace = QStringLiteral("http://ar.gov.afip.dif.FEV1/");
// 3,600,000,000 does not fit in 32 bits, hence the LL on the first factor.
constexpr qint64 kMicrosecondsPerHour = 3600LL * 1000 * 1000;

// The parts of a SOAP request the fake reads: the text of the first element of each local
// name, also under "parent/name", and the name of the operation (the first element inside
// the Body).
struct SoapFields
{
    bool wellFormed = false;
    QString operation;
    QHash<QString, QString> texts;
};

// Walks the XML once with a stack of open names. It reads the login ticket request as well as SOAP
// bodies; without a Body the operation just stays empty.
SoapFields readSoap(const QByteArray &body)
{
    SoapFields fields;
    QXmlStreamReader reader(body);
    QStringList open;
    QString text;
    // A parse error also ends the loop, so fields read before the error are kept and wellFormed
    // tells the two endings apart.
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // The local name drops the prefix, so "soap:Body" and "Body" are treated alike.
            const QString name = reader.name().toString();
            if (!open.isEmpty() && open.last() == QLatin1String("Body") && fields.operation.isEmpty())
                fields.operation = name;
            open.append(name);
            text.clear();
        } else if (token == QXmlStreamReader::Characters) {
            text += reader.text();
        } else if (token == QXmlStreamReader::EndElement) {
            // The first element to close under a name wins; later ones with the same name are
            // ignored. With <CbteAsoc><Tipo>1</Tipo></CbteAsoc>, the value 1 is found under "Tipo"
            // and "CbteAsoc/Tipo".
            if (!fields.texts.contains(open.last()))
                fields.texts.insert(open.last(), text.trimmed());
            const QString qualified = open.size() > 1 ? open[open.size() - 2] + QLatin1Char('/') + open.last() : QString();
            if (!qualified.isEmpty() && !fields.texts.contains(qualified))
                fields.texts.insert(qualified, text.trimmed());
            open.removeLast();
            // Keeps a child's text from leaking into its parent, whose entry holds just what
            // follows its last child.
            text.clear();
        }
    }
    fields.wellFormed = !reader.hasError();
    return fields;
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// The value is escaped, so nested XML must be concatenated around this call and not passed through
// it, unless it is meant to travel as text.
QString element(const QString &name, const QString &value)
{
    return QStringLiteral("<%1>%2</%1>").arg(name, escaped(value));
}

// An empty list gives no element at all, not an empty one. One message gives, for example,
// <Errors><Err><Code>602</Code><Msg>...</Msg></Err></Errors>.
QString messageList(const QString &list, const QString &entry, const QList<FakeArcaMessage> &messages)
{
    if (messages.isEmpty())
        return QString();
    QString xml = QLatin1Char('<') + list + QLatin1Char('>');
    for (const FakeArcaMessage &message : messages)
        xml += QLatin1Char('<') + entry + QLatin1Char('>') + element(QStringLiteral("Code"), QString::number(message.code))
            + element(QStringLiteral("Msg"), message.message) + QStringLiteral("</") + entry + QLatin1Char('>');
    return xml + QStringLiteral("</") + list + QLatin1Char('>');
}

// The body is inserted as it is, so callers must already have escaped the values in it.
QByteArray soapEnvelope(const QString &body)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                           "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><soap:Body>")
            + body + QStringLiteral("</soap:Body></soap:Envelope>"))
        .toUtf8();
}

ScriptedAnswer soapFault(const QString &code, const QString &reason, int status)
{
    return ScriptedAnswer::withStatus(status, soapEnvelope(QStringLiteral("<soap:Fault>") + element(QStringLiteral("faultcode"), code)
                                          + element(QStringLiteral("faultstring"), reason)
                                          + QStringLiteral("</soap:Fault>")));
}

// ARCA's FchProceso: yyyyMMddHHmmss in Argentina's time.
QString processingTime(const DateTime &instant)
{
    // The fixed offset of -3 hours makes the result independent of the machine's time zone:
    // 15:00:00 UTC is written as 120000 after the date.
    return QDateTime::fromMSecsSinceEpoch(instant.microsecondsSinceEpoch() / 1000, Qt::OffsetFromUTC, -3 * 3600)
        .toString(QStringLiteral("yyyyMMddHHmmss"));
}

QByteArray httpDate(const DateTime &instant)
{
    return QDateTime::fromMSecsSinceEpoch(instant.microsecondsSinceEpoch() / 1000, Qt::UTC)
        .toString(Qt::RFC2822Date).toLatin1();
}

QString argentineTime(const DateTime &instant)
{
    return QDateTime::fromMSecsSinceEpoch(instant.microsecondsSinceEpoch() / 1000, Qt::OffsetFromUTC, -3 * 3600)
        .toString(Qt::ISODateWithMs);
}

// The count is of raw bytes, before encoding: 48 bytes become 64 characters and 32 become 44.
QString randomBase64(int bytes)
{
    QByteArray data(bytes, Qt::Uninitialized);
    for (char &c : data)
        c = char(QRandomGenerator::global()->bounded(256));
    return QString::fromLatin1(data.toBase64());
}

QString today()
{
    return DateTime::now().toLocalQDateTime().date().toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

// The deregistration date is compared with the text "NULL", so an empty date counts as
// deregistered. The emission type is compared without regard to case or outer spaces.
bool FakePointOfSale::isUsable() const
{
    return !blocked && deregistrationDate == QLatin1String("NULL") && emissionType.trimmed().toUpper() != QLatin1String("CAEA");
}

FakeArca::FakeArca(QString caCertificatePath, QObject *parent)
    : QObject(parent)
    , m_caCertificate(std::move(caCertificatePath))
{
    // Every request the server hands over goes through answer(), which reads and changes this
    // object's state.
    m_server.setHandler([this](const RecordedRequest &request) { return answer(request); });
}

// Counts by path alone, so recorded logins that were refused or answered from the script are
// included.
int FakeArca::wsaaRequestCount() const
{
    int count = 0;
    for (const RecordedRequest &request : m_server.requests()) {
        if (request.path == wsaaUrl().path())
            ++count;
    }
    return count;
}

ScriptedAnswer FakeArca::wsaaFault(const QString &code, const QString &reason, int status)
{
    return soapFault(code, reason, status);
}

// Moves the counter without creating a receipt. After setting 41 the next number accepted is 42,
// while consulting 41 finds nothing unless it was authorised separately.
void FakeArca::setLastNumber(int pointOfSale, int receiptType, qint64 number)
{
    m_lastNumbers[{pointOfSale, receiptType}] = number;
}

qint64 FakeArca::lastNumber(int pointOfSale, int receiptType) const
{
    // A pair never used gives 0, which makes 1 its first valid number.
    return m_lastNumbers.value({pointOfSale, receiptType}, 0);
}

// Each operation has its own queue, so scripting one does not disturb the answers of another.
void FakeArca::scriptWsfe(const QString &operation, ScriptedAnswer answer)
{
    m_wsfeScript[operation].push_back(std::move(answer));
}

// The operation is read again from each recorded body, not from the SOAPAction header, so requests
// refused for a wrong header are found too.
QList<RecordedRequest> FakeArca::wsfeRequests(const QString &operation) const
{
    QList<RecordedRequest> found;
    for (const RecordedRequest &request : m_server.requests()) {
        if (request.path == wsfeUrl().path() && readSoap(request.body).operation == operation)
            found.append(request);
    }
    return found;
}

// The method is checked before the path, so a GET to an unknown path gives 405 and not 404.
ScriptedAnswer FakeArca::answer(const RecordedRequest &request)
{
    if (request.method != "POST") {
        return ScriptedAnswer::withStatus(405);
    }
    if (request.path == wsaaUrl().path())
        return answerWsaa(request);
    if (request.path == wsfeUrl().path()) {
        ScriptedAnswer answer = answerWsfe(request);
        // Added to scripted answers as well. It carries the fake's shifted clock, which lets a
        // client notice the difference from its own.
        answer.headers.append({QByteArrayLiteral("Date"), httpDate(arcaNow())});
        return answer;
    }
    return ScriptedAnswer::withStatus(404);
}

// Checks go from the outside in: envelope, base64, signature, then the signed request's times and
// service. The first failure decides the fault, and a ticket is issued when none is found.
ScriptedAnswer FakeArca::answerWsaa(const RecordedRequest &request)
{
    // A scripted answer is given without looking at the request, so even a malformed login uses
    // one up.
    if (!m_wsaaScript.empty()) {
        ScriptedAnswer scripted = std::move(m_wsaaScript.front());
        m_wsaaScript.pop_front();
        return scripted;
    }
    const SoapFields soap = readSoap(request.body);
    if (!soap.wellFormed || soap.operation != QLatin1String("loginCms"))
        return soapFault(QStringLiteral("ns1:xml.bad"), QStringLiteral("No se pudo interpretar el XML"), 500);
    // Stopping on decoding errors turns an invalid character into an empty result, the same as a
    // missing "in0"; without the option such characters would be skipped.
    const QByteArray cms = QByteArray::fromBase64(soap.texts.value(QStringLiteral("in0")).toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (cms.isEmpty())
        return soapFault(QStringLiteral("ns1:cms.bad.base64"), QStringLiteral("Error al decodificar base64"), 500);

    // openssl exchanges its data through files here; the folder and its contents are removed when
    // the function returns.
    QTemporaryDir folder;
    const QString cmsPath = folder.filePath(QStringLiteral("in.cms"));
    const QString contentPath = folder.filePath(QStringLiteral("tra.xml"));
    const QString signerPath = folder.filePath(QStringLiteral("signer.pem"));
    QFile cmsFile(cmsPath);
    cmsFile.open(QIODevice::WriteOnly);
    cmsFile.write(cms);
    // Closing flushes the bytes to disk before openssl opens the file.
    cmsFile.close();
    QProcess verify;
    verify.setStandardInputFile(QProcess::nullDevice());
    // Verifies the signature and the signer's chain up to m_caCertificate, then writes the signed
    // content and the signer's certificate to the two output paths. Needs openssl to be found on
    // the PATH.
    verify.start(QStringLiteral("openssl"), {QStringLiteral("cms"), QStringLiteral("-verify"), QStringLiteral("-inform"),
                                             QStringLiteral("DER"), QStringLiteral("-in"), cmsPath,
                                             QStringLiteral("-CAfile"), m_caCertificate, QStringLiteral("-out"),
                                             contentPath, QStringLiteral("-signer"), signerPath});
    // Blocks the calling thread until openssl ends, for 30 seconds at most.
    verify.waitForFinished(30'000);
    if (verify.exitStatus() != QProcess::NormalExit || verify.exitCode() != 0) {
        // The exit code does not tell why verification failed, so the lowercased error text
        // separates a certificate of another authority from a bad signature.
        const QString error = QString::fromLocal8Bit(verify.readAllStandardError()).toLower();
        if (error.contains(QLatin1String("certificate verify error")) || error.contains(QLatin1String("issuer")))
            return soapFault(QStringLiteral("ns1:cms.cert.untrusted"), QStringLiteral("Certificado no emitido por AC de confianza"), 500);
        return soapFault(QStringLiteral("ns1:cms.bad"), QStringLiteral("Error al verificar la firma"), 500);
    }
    QFile content(contentPath);
    content.open(QIODevice::ReadOnly);
    // Kept as soon as the signature verifies, so it is available even when a later check refuses
    // the request.
    m_lastTra = content.readAll();
    QFile signerFile(signerPath);
    signerFile.open(QIODevice::ReadOnly);
    // The certificate's own text identifies the signer in m_ticketExpiryBySigner.
    const QByteArray signer = signerFile.readAll();

    const SoapFields tra = readSoap(m_lastTra);
    const DateTime now = DateTime::now();
    const auto generated = DateTime::parseIso(tra.texts.value(QStringLiteral("generationTime")));
    const auto expires = DateTime::parseIso(tra.texts.value(QStringLiteral("expirationTime")));
    bool hasId = false;
    tra.texts.value(QStringLiteral("uniqueId")).toLongLong(&hasId);
    // The generation time may equal the present but not pass it, and the expiry must be later than
    // it. A request valid from 12:00 to 12:10 is accepted at 12:05 and refused at 12:10 sharp.
    // These times are compared with the real clock, not arcaNow().
    if (!tra.wellFormed || !hasId || !generated || !expires || *generated > now || *expires <= now)
        return soapFault(QStringLiteral("ns1:xml.generationTime.invalid"), QStringLiteral("generationTime posee formato o dato inválido"), 500);
    if (tra.texts.value(QStringLiteral("service")) != QLatin1String("wsfe"))
        return soapFault(QStringLiteral("ns1:wsn.notFound"), QStringLiteral("Servicio informado inexistente"), 500);
    // Applies when m_refuseWhileTicketValid is set. A signer without a ticket defaults to 0, which
    // is long past, so its first login goes through.
    if (m_refuseWhileTicketValid && m_ticketExpiryBySigner.value(signer, 0) > now.microsecondsSinceEpoch())
        return soapFault(QStringLiteral("ns1:coe.alreadyAuthenticated"),
                         QStringLiteral("El CEE ya posee un TA valido para el acceso al WSN solicitado"), 500);
    return issueTicket(signer);
}

// Records the new pair before answering, so it is valid for the very next invoicing request. It is
// added to the earlier pairs and does not replace them.
ScriptedAnswer FakeArca::issueTicket(const QByteArray &signer)
{
    const DateTime now = DateTime::now();
    const DateTime expiration = now.addMicroseconds(12 * kMicrosecondsPerHour);
    const QString token = randomBase64(48);
    const QString sign = randomBase64(32);
    // Base64 never contains "|", so the joined text cannot be confused with another pair.
    // answerWsfe() joins the request's fields in the same way.
    m_validTokens.insert(token + QLatin1Char('|') + sign);
    // An unread certificate would otherwise make unrelated signers share the empty key.
    if (!signer.isEmpty())
        m_ticketExpiryBySigner.insert(signer, expiration.microsecondsSinceEpoch());
    ++m_ticketsIssued;
    const QString ticket =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<loginTicketResponse version=\"1.0\">"
                       "<header><source>CN=wsaahomo, O=AFIP, C=AR, SERIALNUMBER=CUIT 33693450239</source>"
                       "<destination>SERIALNUMBER=CUIT 20123456786, CN=vendrix</destination>")
        + element(QStringLiteral("uniqueId"), QString::number(QRandomGenerator::global()->bounded(1, 1 << 30)))
        + element(QStringLiteral("generationTime"), argentineTime(now))
        + element(QStringLiteral("expirationTime"), argentineTime(expiration))
        + QStringLiteral("</header><credentials>") + element(QStringLiteral("token"), token)
        + element(QStringLiteral("sign"), sign) + QStringLiteral("</credentials></loginTicketResponse>");
    // The ticket is a whole XML document passed through element(), so it travels escaped as text;
    // the client has to parse the envelope first and then the text inside it.
    return ScriptedAnswer::withStatus(200, soapEnvelope(QStringLiteral("<loginCmsResponse xmlns=\"http://wsaa.view.sua.dvadac.desein.afip.gov\">")
                                       + element(QStringLiteral("loginCmsReturn"), ticket)
                                       + QStringLiteral("</loginCmsResponse>")));
}

// The order of the checks matters: a malformed body or wrong SOAPAction is refused without using
// up a script, whereas a scripted answer is given before the credentials are looked at.
ScriptedAnswer FakeArca::answerWsfe(const RecordedRequest &request)
{
    const SoapFields soap = readSoap(request.body);
    if (!soap.wellFormed)
        return soapFault(QStringLiteral("soap:Client"), QStringLiteral("Server was unable to read request."), 500);
    QByteArray action = request.header(QByteArrayLiteral("SOAPAction"));
    // The header is accepted with or without its surrounding quotes.
    if (action.startsWith('"') && action.endsWith('"') && action.size() >= 2)
        action = action.mid(1, action.size() - 2);
    // The header must name the same operation as the body's first element.
    if (QString::fromUtf8(action) != kWsfeNamespace + soap.operation)
        return soapFault(QStringLiteral("soap:Client"),
                         QStringLiteral("Server did not recognize the value of HTTP Header SOAPAction: ") + QString::fromUtf8(action), 500);

    auto scripted = m_wsfeScript.find(soap.operation);
    if (scripted != m_wsfeScript.end() && !scripted->empty()) {
        ScriptedAnswer answer = std::move(scripted->front());
        scripted->pop_front();
        return answer;
    }
    const QString credentials = soap.texts.value(QStringLiteral("Token")) + QLatin1Char('|') + soap.texts.value(QStringLiteral("Sign"));
    if (!m_validTokens.contains(credentials)) {
        // Bad credentials are reported inside a normal 200 response, not as a fault, so a client
        // has to read Errors to notice them.
        const QList<FakeArcaMessage> invalid{{600, QStringLiteral("ValidacionDeToken: No validaron las firmas digitales")}};
        return ScriptedAnswer::withStatus(200, soapEnvelope(wsfeResponse(soap.operation, QString(), invalid)));
    }
    if (soap.operation == QLatin1String("FEParamGetPtosVenta"))
        return pointsOfSale();
    if (soap.operation == QLatin1String("FECompUltimoAutorizado"))
        return lastAuthorized(soap.texts);
    if (soap.operation == QLatin1String("FECompConsultar"))
        return consult(soap.texts);
    if (soap.operation == QLatin1String("FECAESolicitar"))
        return requestCae(soap.texts);
    return soapFault(QStringLiteral("soap:Client"), QStringLiteral("Unknown operation ") + soap.operation, 500);
}

// Wraps the result as <XResponse><XResult>, X being the operation, with errors after the result.
// The events in m_events accompany each response built here, failed ones included. The default
// namespace also covers the unprefixed elements of the result.
QString FakeArca::wsfeResponse(const QString &operation, const QString &result, const QList<FakeArcaMessage> &errors) const
{
    return QLatin1Char('<') + operation + QStringLiteral("Response xmlns=\"") + kWsfeNamespace + QStringLiteral("\"><")
        + operation + QStringLiteral("Result>") + result + messageList(QStringLiteral("Errors"), QStringLiteral("Err"), errors)
        + messageList(QStringLiteral("Events"), QStringLiteral("Evt"), m_events) + QStringLiteral("</") + operation
        + QStringLiteral("Result></") + operation + QStringLiteral("Response>");
}

// Drives the Date header and the processing times. Tickets and receipt dates keep to the real
// clock, so shifting this one does not expire a login.
DateTime FakeArca::arcaNow() const
{
    return DateTime::now().addMicroseconds(m_clockOffsetUs);
}

// Enters the receipt in the books and moves the last number to it. The returned reference points
// into m_receipts, so the amounts a caller writes there are those consult() later reports.
// Checking the number is the caller's task.
FakeArca::Receipt &FakeArca::authorise(int pointOfSale, int type, qint64 number, qint64 processedAgoUs)
{
    Receipt receipt;
    // A running counter gives successive receipts different codes.
    receipt.cae = QString::number(m_nextCae++);
    // Ten days from today: on 20240325 it gives 20240404.
    receipt.dueDate = DateTime::now().toLocalQDateTime().date().addDays(10).toString(QStringLiteral("yyyyMMdd"));
    receipt.date = today();
    receipt.processed = processingTime(arcaNow().addMicroseconds(-processedAgoUs));
    setLastNumber(pointOfSale, type, number);
    return *m_receipts.insert({pointOfSale, type, number}, receipt);
}

// Takes the next number as if another program had invoiced. With 7 as the last number it records
// 8, so a client that still sends 8 is refused with 10016 and must ask for the last number again.
void FakeArca::authoriseElsewhere(int pointOfSale, int receiptType, const QString &total, const QString &net,
                                  const QString &vat, int secondsAgo)
{
    // Seconds become microseconds in 64 bits; 3000 seconds would already overflow a 32-bit
    // product.
    Receipt &receipt = authorise(pointOfSale, receiptType, lastNumber(pointOfSale, receiptType) + 1,
                                 secondsAgo * 1'000'000LL);
    receipt.total = total;
    receipt.net = net;
    receipt.vat = vat;
}

// A number that is not in the list counts as unusable.
bool FakeArca::isUsablePointOfSale(int number) const
{
    for (const FakePointOfSale &point : m_points) {
        if (point.number == number)
            return point.isUsable();
    }
    return false;
}

// Blocked and deregistered points are listed too, with their flags, which leaves the filtering to
// the client.
ScriptedAnswer FakeArca::pointsOfSale()
{
    QString list = QStringLiteral("<ResultGet>");
    for (const FakePointOfSale &point : m_points)
        list += QStringLiteral("<PtoVenta>") + element(QStringLiteral("Nro"), QString::number(point.number))
            + element(QStringLiteral("EmisionTipo"), point.emissionType)
            + element(QStringLiteral("Bloqueado"), point.blocked ? QStringLiteral("S") : QStringLiteral("N"))
            + element(QStringLiteral("FchBaja"), point.deregistrationDate) + QStringLiteral("</PtoVenta>");
    list += QStringLiteral("</ResultGet>");
    return ScriptedAnswer::withStatus(200, soapEnvelope(wsfeResponse(QStringLiteral("FEParamGetPtosVenta"), list, {})));
}

ScriptedAnswer FakeArca::lastAuthorized(const QHash<QString, QString> &fields)
{
    const int pointOfSale = fields.value(QStringLiteral("PtoVta")).toInt();
    const int type = fields.value(QStringLiteral("CbteTipo")).toInt();
    qint64 number = lastNumber(pointOfSale, type);
    // Simulates one outdated reply: with 8 as the last number it answers 7 once, then 8. The
    // stored counter is untouched, and the flag is kept for later while the number is 0.
    if (m_staleLastNumber && number > 0) {
        m_staleLastNumber = false;
        --number;
    }
    const QString result = element(QStringLiteral("PtoVta"), QString::number(pointOfSale))
        + element(QStringLiteral("CbteTipo"), QString::number(type)) + element(QStringLiteral("CbteNro"), QString::number(number));
    return ScriptedAnswer::withStatus(200, soapEnvelope(wsfeResponse(QStringLiteral("FECompUltimoAutorizado"), result, {})));
}

// Looks a receipt up by point of sale, type and number together. The amounts are returned as the
// text they were stored with, not reformatted.
ScriptedAnswer FakeArca::consult(const QHash<QString, QString> &fields)
{
    const int pointOfSale = fields.value(QStringLiteral("PtoVta")).toInt();
    const int type = fields.value(QStringLiteral("CbteTipo")).toInt();
    const qint64 number = fields.value(QStringLiteral("CbteNro")).toLongLong();
    const auto found = m_receipts.constFind({pointOfSale, type, number});
    if (found == m_receipts.constEnd()) {
        // Not finding a receipt is an entry in Errors with an empty result and status 200.
        const QList<FakeArcaMessage> missing{{602, QStringLiteral("Sin Resultados: - en FECompConsultar")}};
        return ScriptedAnswer::withStatus(200, soapEnvelope(wsfeResponse(QStringLiteral("FECompConsultar"), QString(), missing)));
    }
    const QString result = QStringLiteral("<ResultGet>") + element(QStringLiteral("Concepto"), found->conceptCode)
        + element(QStringLiteral("DocTipo"), QString::number(found->documentType))
        + element(QStringLiteral("DocNro"), found->documentNumber)
        + element(QStringLiteral("CbteDesde"), QString::number(number)) + element(QStringLiteral("CbteHasta"), QString::number(number))
        + element(QStringLiteral("CbteFch"), found->date) + element(QStringLiteral("ImpTotal"), found->total)
        + element(QStringLiteral("ImpTotConc"), QStringLiteral("0.00")) + element(QStringLiteral("ImpNeto"), found->net)
        + element(QStringLiteral("ImpOpEx"), found->exempt) + element(QStringLiteral("ImpTrib"), found->otherTaxes)
        + element(QStringLiteral("ImpIVA"), found->vat) + element(QStringLiteral("FchProceso"), found->processed)
        + element(QStringLiteral("Resultado"), QStringLiteral("A")) + element(QStringLiteral("CodAutorizacion"), found->cae)
        + element(QStringLiteral("EmisionTipo"), QStringLiteral("CAE")) + element(QStringLiteral("FchVto"), found->dueDate)
        + element(QStringLiteral("PtoVta"), QString::number(pointOfSale)) + element(QStringLiteral("CbteTipo"), QString::number(type))
        + QStringLiteral("</ResultGet>");
    return ScriptedAnswer::withStatus(200, soapEnvelope(wsfeResponse(QStringLiteral("FECompConsultar"), result, {})));
}

// Decides a request in three stages: the script may refuse it outright, the numbering and credit
// note rules may refuse it, and otherwise it is recorded before the reply is chosen. Refusals
// leave the counter and the receipts unchanged.
ScriptedAnswer FakeArca::requestCae(const QHash<QString, QString> &fields)
{
    FakeCaeScript script;
    // The script is taken before the rules are checked, so a request they refuse still uses it up.
    if (!m_caeScript.empty()) {
        script = std::move(m_caeScript.front());
        m_caeScript.pop_front();
    }
    if (script.outcome == FakeCaeScript::Outcome::Refuse)
        return caeAnswer(fields, script.resultCode, nullptr, script.errors, script.observations);

    const int pointOfSale = fields.value(QStringLiteral("PtoVta")).toInt();
    const int type = fields.value(QStringLiteral("CbteTipo")).toInt();
    const qint64 number = fields.value(QStringLiteral("CbteDesde")).toLongLong();
    if (!isUsablePointOfSale(pointOfSale)) {
        const QList<FakeArcaMessage> refused{{10005, QStringLiteral("El punto de venta no se encuentra habilitado a usar el presente WS.")}};
        return caeAnswer(fields, QStringLiteral("R"), nullptr, {}, refused);
    }
    // Accepts just the next number: after 7, both a repeated 7 and a skipped 9 are refused.
    if (number != lastNumber(pointOfSale, type) + 1) {
        const QList<FakeArcaMessage> refused{{10016, QStringLiteral("El numero o fecha del comprobante no se corresponde con el proximo a autorizar. Consultar metodo FECompUltimoAutorizado.")}};
        return caeAnswer(fields, QStringLiteral("R"), nullptr, {}, refused);
    }

    std::optional<ReceiptKey> associated;
    if (isCreditNoteType(type)) {
        const QString refusal = creditNoteRefusal(fields, associated);
        if (!refusal.isEmpty())
            return caeAnswer(fields, QStringLiteral("R"), nullptr, {{10040, refusal}}, {});
        // The entry surely exists, as creditNoteRefusal() has just found it. Adding the amount
        // here makes later notes count against what is left of the original.
        m_receipts[*associated].credited += fields.value(QStringLiteral("ImpTotal")).toDouble();
    }

    // From here the receipt is authorised whatever the reply looks like. A client that gets no
    // usable answer can still find it with FECompConsultar, and sending the same number again
    // gives 10016.
    Receipt &receipt = authorise(pointOfSale, type, number, 0);
    receipt.associated = associated;
    receipt.conceptCode = fields.value(QStringLiteral("Concepto"));
    receipt.total = fields.value(QStringLiteral("ImpTotal"));
    receipt.net = fields.value(QStringLiteral("ImpNeto"));
    receipt.vat = fields.value(QStringLiteral("ImpIVA"));
    receipt.exempt = fields.value(QStringLiteral("ImpOpEx"));
    receipt.otherTaxes = fields.value(QStringLiteral("ImpTrib"));
    receipt.documentType = fields.value(QStringLiteral("DocTipo")).toInt();
    receipt.documentNumber = fields.value(QStringLiteral("DocNro"));
    // Today's date stands in when the field is absent; a field present but empty stays empty.
    receipt.date = fields.value(QStringLiteral("CbteFch"), today());

    switch (script.outcome) {
    case FakeCaeScript::Outcome::AuthoriseAndDrop:
        return ScriptedAnswer::dropConnection();
    case FakeCaeScript::Outcome::AuthoriseAndHang:
        return ScriptedAnswer::hang();
    case FakeCaeScript::Outcome::AuthoriseAndFail502: {
        ScriptedAnswer gateway = ScriptedAnswer::withStatus(
            502, QByteArrayLiteral("<html><head><title>502 Bad Gateway</title></head><body>Bad Gateway</body></html>"));
        gateway.contentType = QByteArrayLiteral("text/html");
        return gateway;
    }
    case FakeCaeScript::Outcome::AuthoriseAndGarble:
        // Cut off in the middle of a tag, so the reply has status 200 but cannot be parsed to its
        // end.
        return ScriptedAnswer::withStatus(200, QByteArrayLiteral("<?xml version=\"1.0\"?><soap:Envelope><soap:Body><FECAESolicitarRes"));
    case FakeCaeScript::Outcome::AuthoriseAndNest:
        // Balanced tags nested 90,000 deep, 630,000 bytes in all, which strain a parser's depth
        // limits and hold no authorisation.
        return ScriptedAnswer::withStatus(200, QByteArray("<a>").repeated(90'000) + QByteArray("</a>").repeated(90'000));
    default:
        // Errors and observations from the script may accompany an approval, so a client sees a
        // CAE together with messages.
        return caeAnswer(fields, QStringLiteral("A"), &receipt, script.errors, script.observations);
    }
}

bool FakeArca::isCreditNoteType(int type)
{
    return type == 3 || type == 8 || type == 13 || type == 53;
}

// An empty text means the note is acceptable, and associated is set in that case alone. The
// "CbteAsoc/" keys keep the original's number apart from the note's own fields; with several
// associated receipts the first one's values are used.
QString FakeArca::creditNoteRefusal(const QHash<QString, QString> &fields, std::optional<ReceiptKey> &associated) const
{
    if (!fields.contains(QStringLiteral("CbteAsoc/Nro")))
        return QStringLiteral("Para comprobantes tipo Nota de Credito es obligatorio informar CbtesAsoc.");
    const ReceiptKey key{fields.value(QStringLiteral("CbteAsoc/PtoVta")).toInt(),
                         fields.value(QStringLiteral("CbteAsoc/Tipo")).toInt(),
                         fields.value(QStringLiteral("CbteAsoc/Nro")).toLongLong()};
    const auto original = m_receipts.constFind(key);
    if (original == m_receipts.constEnd())
        return QStringLiteral("El comprobante asociado informado no existe.");
    // The half cent absorbs rounding in the doubles. For a total of 100.00 with 60.00 already
    // credited, a note of 40.00 passes and one of 40.01 is refused, as 100.01 exceeds 100.005.
    if (original->credited + fields.value(QStringLiteral("ImpTotal")).toDouble() > original->total.toDouble() + 0.005)
        return QStringLiteral("El importe de la Nota de Credito supera el saldo del comprobante asociado.");
    associated = key;
    return QString();
}

// An unknown receipt and one without an associated receipt both give nullopt.
std::optional<FakeArca::ReceiptKey> FakeArca::associatedWith(int pointOfSale, int receiptType, qint64 number) const
{
    const auto receipt = m_receipts.constFind({pointOfSale, receiptType, number});
    return receipt == m_receipts.constEnd() ? std::nullopt : receipt->associated;
}

// Echoes the request's identifying fields and puts the same result in the header and the detail.
// Observations go inside the detail, errors after both. A null receipt means a refusal, whose CAE
// and due date elements are present but empty.
ScriptedAnswer FakeArca::caeAnswer(const QHash<QString, QString> &fields, const QString &result, const Receipt *receipt,
                                   const QList<FakeArcaMessage> &errors, const QList<FakeArcaMessage> &observations)
{
    const QString header = QStringLiteral("<FeCabResp>") + element(QStringLiteral("Cuit"), fields.value(QStringLiteral("Cuit")))
        + element(QStringLiteral("PtoVta"), fields.value(QStringLiteral("PtoVta")))
        + element(QStringLiteral("CbteTipo"), fields.value(QStringLiteral("CbteTipo")))
        + element(QStringLiteral("FchProceso"), processingTime(arcaNow())) + element(QStringLiteral("CantReg"), QStringLiteral("1"))
        + element(QStringLiteral("Resultado"), result) + element(QStringLiteral("Reproceso"), QStringLiteral("N")) + QStringLiteral("</FeCabResp>");
    const QString detail = QStringLiteral("<FeDetResp><FECAEDetResponse>") + element(QStringLiteral("Concepto"), QStringLiteral("1"))
        + element(QStringLiteral("DocTipo"), fields.value(QStringLiteral("DocTipo")))
        + element(QStringLiteral("DocNro"), fields.value(QStringLiteral("DocNro")))
        + element(QStringLiteral("CbteDesde"), fields.value(QStringLiteral("CbteDesde")))
        + element(QStringLiteral("CbteHasta"), fields.value(QStringLiteral("CbteHasta")))
        + element(QStringLiteral("CbteFch"), fields.value(QStringLiteral("CbteFch"))) + element(QStringLiteral("Resultado"), result)
        + messageList(QStringLiteral("Observaciones"), QStringLiteral("Obs"), observations)
        + element(QStringLiteral("CAE"), receipt ? receipt->cae : QString())
        + element(QStringLiteral("CAEFchVto"), receipt ? receipt->dueDate : QString())
        + QStringLiteral("</FECAEDetResponse></FeDetResp>");
    return ScriptedAnswer::withStatus(200, soapEnvelope(wsfeResponse(QStringLiteral("FECAESolicitar"), header + detail, errors)));
}
