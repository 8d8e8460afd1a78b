/*
 * Runs the WSFE operations: each goes through callWsfe, which has exchangeWsfe log in, post the
 * request and renew a refused ticket once, and then reads the final answer. ARCA's own errors come
 * back in the response, and each operation decides whether to throw them, return them as text or
 * reduce them to nothing. ArcaFailure from the login or the ticket renewal passes through to the
 * caller. The values read from a receipt stay optional, so an absent field is not confused with
 * zero.
 */
#include "WsfeOperations.h"

#include "fiscal/ArcaFailure.h"
#include "ArcaRejectionTexts.h"
#include "fiscal/ArcaSettings.h"
#include "fiscal/wsaa/TicketStore.h"
#include "fiscal/wsaa/WsaaLogin.h"

#include "app/TextFormat.h"

#include <QTimeZone>
#include <QXmlStreamWriter>

namespace {

void writePointAndType(QXmlStreamWriter &xml, qint64 pointOfSale, int receiptType)
{
    writeArElement(xml, QStringLiteral("PtoVta"), QString::number(pointOfSale));
    writeArElement(xml, QStringLiteral("CbteTipo"), QString::number(receiptType));
}

// Absent, empty or non-integer text gives nothing: " 58 " gives 58, "58.0" does not.
std::optional<qint64> wholeNumber(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    bool isNumber = false;
    const qint64 value = text->trimmed().toLongLong(&isNumber);
    return isNumber ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<double> amount(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    bool isNumber = false;
    const double value = text->trimmed().toDouble(&isNumber);
    return isNumber ? std::optional<double>(value) : std::nullopt;
}

// Works on the raw body whatever the HTTP status, and searches all errors, not just the first. A
// body that is not XML says nothing about the ticket, so it does not cause a renewal.
bool refusesTheTicket(const QByteArray &body)
{
    const auto document = XmlDocument::parse(body);
    if (!document)
        return false;
    for (const ArcaMessage &error : readArcaMessages(*document).errors) {
        if (error.code == QString::number(kArcaInvalidCredentials))
            return true;
    }
    return false;
}

QCoro::Task<WsaaTicket> renewTicket(const ArcaIssuer &issuer, const WsaaTicket &refused)
{
    // The drop comes before the login: a refused ticket still in the store could be handed out
    // again.
    TicketStore::instance().drop(TicketStore::cacheKey(issuer), refused);
    try {
        co_return co_await wsaaLogin(issuer);
    } catch (const ArcaFailure &failure) {
        // The prefix tells the user that the session had expired, which the login's own message
        // would not show.
        throw ArcaFailure(QStringLiteral("La sesión con ARCA venció y no se pudo renovar: ")
                          + failure.message());
    }
}

} // namespace

QCoro::Task<WsfeExchange> exchangeWsfe(QString operation, ArcaIssuer issuer,
                                       WsfeRequestBuilder build)
{
    const ArcaSettings &settings = ArcaSettings::instance();
    // The CUIT goes out as digits only: "20-12345678-9" becomes "20123456789".
    const QString cuit = digitsOnly(issuer.taxId.value_or(QString()));
    WsfeExchange exchange;
    exchange.ticket = co_await wsaaLogin(issuer);
    // At most two sendings. The second happens only after ARCA refused the ticket of the first; if
    // it is refused too, that answer is returned and its error reaches the caller as any other.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt > 0)
            exchange.ticket = co_await renewTicket(issuer, exchange.ticket);
        // Built anew on each pass, because the token and sign are part of the request.
        const QByteArray request = build({exchange.ticket.token, exchange.ticket.sign, cuit});
        exchange.answer = co_await postSoap(settings.wsfeUrl(issuer.isProduction),
                                            wsfeSoapAction(operation), request,
                                            settings.transferTimeout);
        if (!refusesTheTicket(exchange.answer.body))
            break;
    }
    co_return exchange;
}

QCoro::Task<WsfeResponse> callWsfe(QString operation, ArcaIssuer issuer, WsfeParameters parameters)
{
    // The builder's references point to this coroutine's own parameters, which stay in its frame
    // until the awaited exchange ends.
    const WsfeExchange exchange = co_await exchangeWsfe(
        operation, issuer,
        [&](const WsfeAuth &auth) { return buildWsfeRequest(operation, auth, parameters); });
    co_return readWsfeAnswer(exchange.answer);
}

QCoro::Task<QList<ArcaPointOfSale>> getPointsOfSale(ArcaIssuer issuer)
{
    const WsfeResponse response = co_await callWsfe(QStringLiteral("FEParamGetPtosVenta"), issuer);
    if (response.error)
        throw ArcaFailure(explainArcaCode(*response.error));
    if (!response.document)
        throw ArcaFailure(QStringLiteral("ARCA no devolvió los puntos de venta."));
    QList<ArcaPointOfSale> points;
    for (const XmlElement *element : response.document->findAll(QStringLiteral("PtoVenta"))) {
        const ArcaPointOfSale point = parsePointOfSale(*element);
        // An entry whose number is not positive cannot be invoiced from, so it is dropped.
        if (point.number > 0)
            points.append(point);
    }
    co_return points;
}

QCoro::Task<LastNumberAnswer> queryLastNumber(int receiptType, qint64 pointOfSale,
                                              ArcaIssuer issuer)
{
    const WsfeResponse response = co_await callWsfe(
        QStringLiteral("FECompUltimoAutorizado"), issuer,
        [=](QXmlStreamWriter &xml) { writePointAndType(xml, pointOfSale, receiptType); });
    // The clock offset is filled before the error is looked at, so a caller gets it even when the
    // number is not known.
    LastNumberAnswer answer{{}, response.arcaClockOffsetUs};
    if (response.error) {
        answer.result.error = explainArcaCode(*response.error);
        co_return answer;
    }
    // document can be read unchecked here: readWsfeAnswer leaves it empty only together with an
    // error.
    answer.result.number = wholeNumber(response.document->textOf(QStringLiteral("CbteNro")));
    if (!answer.result.number)
        answer.result.error = QStringLiteral("ARCA no devolvió el último comprobante autorizado.");
    co_return answer;
}

QCoro::Task<LastNumberResult> getLastAuthorizedNumber(int receiptType, qint64 pointOfSale,
                                                      ArcaIssuer issuer)
{
    co_return (co_await queryLastNumber(receiptType, pointOfSale, issuer)).result;
}

// A failure reported in the result also gives 0, the same as a numbering without receipts. A
// caller that must tell them apart needs getLastAuthorizedNumber; a thrown ArcaFailure still comes
// through.
QCoro::Task<qint64> lastAuthorizedNumberOrZero(int receiptType, qint64 pointOfSale,
                                               ArcaIssuer issuer)
{
    const LastNumberResult result = co_await getLastAuthorizedNumber(receiptType, pointOfSale,
                                                                     issuer);
    co_return result.number.value_or(0);
}

QCoro::Task<std::optional<AuthorisedReceipt>> consultReceipt(int receiptType, qint64 pointOfSale,
                                                             qint64 number, ArcaIssuer issuer)
{
    const WsfeResponse response = co_await callWsfe(
        QStringLiteral("FECompConsultar"), issuer, [=](QXmlStreamWriter &xml) {
            xml.writeStartElement(QStringLiteral("ar:FeCompConsReq"));
            writeArElement(xml, QStringLiteral("CbteTipo"), QString::number(receiptType));
            writeArElement(xml, QStringLiteral("CbteNro"), QString::number(number));
            writeArElement(xml, QStringLiteral("PtoVta"), QString::number(pointOfSale));
            xml.writeEndElement();
        });
    // An ARCA error, such as an unknown number, gives nothing just as an unreadable receipt does,
    // so the caller cannot tell which it was.
    if (response.error || !response.document)
        co_return std::nullopt;
    const XmlElement *receipt = response.document->find(QStringLiteral("ResultGet"));
    // Only a receipt with result "A" is taken; an absent Resultado counts as not authorised.
    if (!receipt
        || receipt->textOf(QStringLiteral("Resultado")).value_or(QString()).trimmed()
               != QLatin1String("A"))
        co_return std::nullopt;
    const auto text = [receipt](const char *name) {
        return receipt->textOf(QLatin1String(name));
    };
    AuthorisedReceipt found;
    found.cae = text("CodAutorizacion").value_or(QString()).trimmed();
    found.caeDueDate = parseArcaDate(text("FchVto").value_or(QString()));
    // The CAE and its due date are the only required fields, as an authorisation is of no use
    // without them. The others may be absent, and holdsWhatWasSent then finds no match.
    if (found.cae.isEmpty() || !found.caeDueDate.isValid())
        co_return std::nullopt;
    found.date = text("CbteFch").value_or(QString()).trimmed();
    found.conceptCode = wholeNumber(text("Concepto"));
    found.documentType = wholeNumber(text("DocTipo"));
    found.documentNumber = wholeNumber(text("DocNro"));
    found.net = amount(text("ImpNeto"));
    found.vat = amount(text("ImpIVA"));
    found.exempt = amount(text("ImpOpEx"));
    found.otherTaxes = amount(text("ImpTrib"));
    found.total = amount(text("ImpTotal"));
    found.processedAt = parseArcaTime(text("FchProceso").value_or(QString()));
    co_return found;
}

// Uses the first eight characters, so "20240315103000" gives 15 March 2024. Shorter text gives an
// invalid date, and so do letters in the month or day, because toInt turns them into 0.
QDate parseArcaDate(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() < 8)
        return {};
    return QDate(trimmed.left(4).toInt(), trimmed.mid(4, 2).toInt(), trimmed.mid(6, 2).toInt());
}

// ARCA's time carries no zone and is read at a fixed UTC-3, whatever zone this computer uses:
// "20240315103000" is 13:30 UTC. Text that does not fit the format exactly gives nothing, and
// processedAfterSending then rejects the receipt.
std::optional<DateTime> parseArcaTime(const QString &text)
{
    const QDateTime wallClock = QDateTime::fromString(text.trimmed(),
                                                      QStringLiteral("yyyyMMddHHmmss"));
    if (!wallClock.isValid())
        return std::nullopt;
    return DateTime::fromQDateTime(
        QDateTime(wallClock.date(), wallClock.time(), QTimeZone(-3 * 3600)));
}
