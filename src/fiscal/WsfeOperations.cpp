/*
 * Runs WSFE queries and reads their XML into plain values. Each query goes through callWsfe, which
 * obtains a ticket, posts the request, reads the answer and drops the ticket if ARCA refused it.
 * Errors inside an answer are reported differently: getPointsOfSale raises,
 * getLastAuthorizedNumber returns a text and consultReceipt returns nothing. A failed login or a
 * lost answer raises through all of them.
 */
#include "WsfeOperations.h"

#include "ArcaFailure.h"
#include "ArcaRejectionTexts.h"
#include "ArcaSettings.h"
#include "TicketStore.h"
#include "WsaaLogin.h"

#include "app/TextFormat.h"

#include <QXmlStreamWriter>

namespace {

// consultReceipt writes these elements itself, in another order.
void writePointAndType(QXmlStreamWriter &xml, qint64 pointOfSale, int receiptType)
{
    writeArElement(xml, QStringLiteral("PtoVta"), QString::number(pointOfSale));
    writeArElement(xml, QStringLiteral("CbteTipo"), QString::number(receiptType));
}

// " 42 " gives 42, while empty text, "4.2" or a value too big for qint64 gives nothing, so an
// unreadable answer is not mistaken for number 0.
std::optional<qint64> wholeNumber(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    bool isNumber = false;
    const qint64 value = text->trimmed().toLongLong(&isNumber);
    return isNumber ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

// The parameters are taken by value because the coroutine goes on using them after it suspends,
// when a caller's temporaries may be gone.
QCoro::Task<WsfeResponse> callWsfe(QString operation, BusinessProfile profile, WsfeParameters parameters)
{
    const WsaaTicket ticket = co_await wsaaLogin(profile);
    const WsfeAuth auth{ticket.token, ticket.sign, digitsOnly(profile.taxId.value_or(QString()))};
    const ArcaSettings &settings = ArcaSettings::instance();
    const HttpAnswer answer = co_await postSoap(settings.wsfeUrl(profile.isProduction), wsfeSoapAction(operation),
                                                buildWsfeRequest(operation, auth, parameters), settings.transferTimeout);
    WsfeResponse response = readWsfeAnswer(answer);
    // The request is not repeated after a drop: this caller still gets ARCA's error. Without a
    // document there is no code to read, and the ticket stays.
    if (response.document)
        dropTicketOnInvalidCredentials(profile, ticket, *response.document);
    co_return response;
}

void dropTicketOnInvalidCredentials(const BusinessProfile &profile, const WsaaTicket &ticket,
                                    const XmlDocument &answer)
{
    if (readArcaMessages(answer).hasCode(kArcaInvalidCredentials))
        TicketStore::instance().drop(TicketStore::cacheKey(profile), ticket);
}

QCoro::Task<QList<ArcaPointOfSale>> getPointsOfSale(BusinessProfile profile)
{
    const WsfeResponse response = co_await callWsfe(QStringLiteral("FEParamGetPtosVenta"), profile);
    // ARCA's own error goes first because its text explains more than the general one below.
    if (response.error)
        throw ArcaFailure(explainArcaCode(*response.error));
    if (!response.document)
        throw ArcaFailure(QStringLiteral("ARCA no devolvió los puntos de venta."));
    QList<ArcaPointOfSale> points;
    for (const XmlElement *element : response.document->findAll(QStringLiteral("PtoVenta"))) {
        const ArcaPointOfSale point = parsePointOfSale(*element);
        if (point.number > 0)
            points.append(point);
    }
    co_return points;
}

QCoro::Task<LastNumberResult> getLastAuthorizedNumber(int receiptType, qint64 pointOfSale, BusinessProfile profile)
{
    // The lambda copies its captures, so they stay valid while callWsfe is suspended.
    const WsfeResponse response = co_await callWsfe(
        QStringLiteral("FECompUltimoAutorizado"), profile,
        [=](QXmlStreamWriter &xml) { writePointAndType(xml, pointOfSale, receiptType); });
    if (response.error)
        co_return LastNumberResult{std::nullopt, explainArcaCode(*response.error)};
    const auto number = wholeNumber(response.document->textOf(QStringLiteral("CbteNro")));
    if (!number)
        co_return LastNumberResult{std::nullopt, QStringLiteral("ARCA no devolvió el último comprobante autorizado.")};
    co_return LastNumberResult{number, std::nullopt};
}

QCoro::Task<qint64> lastAuthorizedNumberOrZero(int receiptType, qint64 pointOfSale, BusinessProfile profile)
{
    const LastNumberResult result = co_await getLastAuthorizedNumber(receiptType, pointOfSale, profile);
    // An error also becomes 0, which the caller cannot tell from a 0 sent by ARCA;
    // getLastAuthorizedNumber keeps them apart. Exceptions from callWsfe still pass through.
    co_return result.number.value_or(0);
}

QCoro::Task<std::optional<AuthorisedReceipt>> consultReceipt(int receiptType, qint64 pointOfSale, qint64 number,
                                                             BusinessProfile profile)
{
    const WsfeResponse response = co_await callWsfe(
        QStringLiteral("FECompConsultar"), profile, [=](QXmlStreamWriter &xml) {
            xml.writeStartElement(QStringLiteral("ar:FeCompConsReq"));
            writeArElement(xml, QStringLiteral("CbteTipo"), QString::number(receiptType));
            writeArElement(xml, QStringLiteral("CbteNro"), QString::number(number));
            writeArElement(xml, QStringLiteral("PtoVta"), QString::number(pointOfSale));
            xml.writeEndElement();
        });
    // An error from ARCA and an absent receipt look the same to the caller.
    if (response.error || !response.document)
        co_return std::nullopt;
    // The fields below are searched inside ResultGet only, so elements of the same name elsewhere
    // in the answer are not picked up.
    const XmlElement *receipt = response.document->find(QStringLiteral("ResultGet"));
    if (!receipt || receipt->textOf(QStringLiteral("Resultado")).value_or(QString()).trimmed() != QLatin1String("A"))
        co_return std::nullopt;
    AuthorisedReceipt found;
    found.cae = receipt->textOf(QStringLiteral("CodAutorizacion")).value_or(QString()).trimmed();
    found.caeDueDate = parseArcaDate(receipt->textOf(QStringLiteral("FchVto")).value_or(QString()));
    // The CAE and its due date count only together; one without the other is treated as no
    // receipt.
    if (found.cae.isEmpty() || !found.caeDueDate.isValid())
        co_return std::nullopt;
    // Total and document number are optional: if missing, or if the total is not a number, the
    // field stays empty and the receipt is still returned. A 0 would pass for a real amount.
    if (const auto total = receipt->textOf(QStringLiteral("ImpTotal"))) {
        bool isNumber = false;
        const double value = total->trimmed().toDouble(&isNumber);
        if (isNumber)
            found.total = value;
    }
    if (const auto document = receipt->textOf(QStringLiteral("DocNro")))
        found.documentNumber = document->trimmed();
    co_return found;
}

QDate parseArcaDate(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() < 8)
        return {};
    // "20240315" is cut into 2024, 03 and 15, and anything after the eighth character is ignored.
    // Letters convert to 0, which makes the QDate invalid, as it is for text that is too short.
    return QDate(trimmed.left(4).toInt(), trimmed.mid(4, 2).toInt(), trimmed.mid(6, 2).toInt());
}
