/*
 * Asks ARCA to authorise one receipt and turns each outcome into a CaeResult. A request logs in,
 * reads the last number, sends the next one and judges the answer. When the answer is lost,
 * unreadable or refuses the number, it first looks up whether ARCA already authorised the receipt,
 * so that a sale is not reported as failed while its receipt exists. A refusal over the point of
 * sale may be retried once at another point. The process-wide lock keeps requests from
 * overlapping, and the shared diagnostics are updated along the way.
 */
#include "CaeRequester.h"

#include "ArcaDiagnostics.h"
#include "ArcaFailure.h"
#include "ArcaQr.h"
#include "ArcaRejectionTexts.h"
#include "ArcaSettings.h"
#include "app/AsyncMutex.h"
#include "CaeRequestMessage.h"
#include "WsaaFaults.h"
#include "WsaaLogin.h"
#include "WsfeOperations.h"
#include "WsfeMessages.h"

#include "app/TextFormat.h"
#include "data/Money.h"

#include <cmath>

namespace {

// ARCA's refusal of a number that is not the next one; a resend of an authorised number
// is refused that way.
constexpr int kUnexpectedNumber = 10016;

// One lock for the process, since reading the last number and asking for the next must not
// interleave: two requests that both read 41 would both ask for 42.
AsyncMutex &caeRequestLock()
{
    static AsyncMutex lock;
    return lock;
}

// One request as it was sent.
struct Attempt
{
    bool production = false;
    QString cuit;
    CaeRequestFields fields;
    // Whether ARCA told the last number, so that the number asked for is the next one. When
    // it did not, the number is 1 and whatever ARCA holds under it belongs to another receipt.
    bool numberKnown = false;
    QString maskedRequest; // with "***" for the token and sign
    WsaaTicket ticket;
};

QString environmentName(bool production)
{
    return production ? QStringLiteral("PRODUCCION") : QStringLiteral("HOMOLOGACION");
}

// An empty credential is skipped because QString::replace with an empty search text would insert
// "***" around every character.
QString withoutCredentials(QString text, const WsaaTicket &ticket)
{
    if (!ticket.token.isEmpty())
        text.replace(ticket.token, QStringLiteral("***"));
    if (!ticket.sign.isEmpty())
        text.replace(ticket.sign, QStringLiteral("***"));
    return text;
}

// The request arrives already masked; ARCA's answer is masked here, in case it repeats the token
// or sign. The status is text, since there may have been no HTTP answer.
QString diagnosticText(const Attempt &attempt, const QString &status, const std::optional<QString> &resultCode,
                       const QString &messages, const QByteArray &body)
{
    const CaeRequestFields &f = attempt.fields;
    return QStringList{
        QStringLiteral("Vendrix - diagnostico ultimo intento de facturacion ARCA"),
        QStringLiteral("Fecha: ") + DateTime::now().toIsoLocal(),
        QStringLiteral("Ambiente: ") + environmentName(attempt.production),
        QStringLiteral("CUIT emisor: %1 | Pto. Venta: %2 | CbteTipo: %3 | Nro: %4")
            .arg(attempt.cuit).arg(f.pointOfSale).arg(f.receiptType).arg(f.number),
        QStringLiteral("DocTipo: %1 | DocNro: %2 | CondicionIVAReceptorId: %3")
            .arg(f.receiver.type).arg(f.receiver.number).arg(f.receiverConditionId),
        QStringLiteral("ImpTotal: %1 | ImpNeto: %2 | ImpIVA: %3 | ImpOpEx: %4")
            .arg(formatFixed(f.amounts.total), formatFixed(f.amounts.net), formatFixed(f.amounts.vat),
                 formatFixed(f.amounts.exempt)),
        QStringLiteral("HTTP: ") + status + QStringLiteral(" | Resultado: ")
            + resultCode.value_or(QStringLiteral("(sin Resultado)")),
        QStringLiteral("Mensajes ARCA: ") + messages,
        QStringLiteral("--- PEDIDO ENVIADO (sin token ni firma) ---"),
        attempt.maskedRequest,
        QStringLiteral("--- RESPUESTA LITERAL DE ARCA ---"),
        withoutCredentials(QString::fromUtf8(body), attempt.ticket),
    }.join(QLatin1Char('\n'));
}

CaeResult success(const Attempt &attempt, const QString &cae, const QDate &dueDate)
{
    const CaeRequestFields &f = attempt.fields;
    const ArcaQrData qr{DateTime::now().toLocalQDateTime().date(), attempt.cuit, f.pointOfSale, f.receiptType,
                        f.number, f.amounts.total, f.receiver.type, f.receiver.number, cae};
    return CaeResult{true, cae, dueDate, f.number, arcaQrUrl(qr), std::nullopt};
}

// The failure guard: `failure` is the failure written as text ("Exception: " + message).
CaeResult failed(const QString &failure)
{
    // The attempt file and the report keep the failure with its prefix; only the message for the
    // user loses it. "Exception: sin red" is shown as "No se pudo emitir la factura: sin red".
    writeArcaAttemptFile(QStringLiteral("EXCEPCION al emitir la factura: ") + failure);
    setLastArcaReport(QStringLiteral("Excepción técnica: ") + failure);
    QString message = failure;
    const QString prefix = QStringLiteral("Exception: ");
    const qsizetype at = message.indexOf(prefix);
    if (at >= 0)
        message.remove(at, prefix.size());
    CaeResult result;
    result.error = QStringLiteral("No se pudo emitir la factura: ") + message;
    return result;
}

// Adds the prefix that failed() later removes, so both must use the same text.
QString failureText(const QString &message)
{
    return QStringLiteral("Exception: ") + message;
}

// Lets documents be compared as numbers: "00123" equals "123", and an empty document equals "0".
qint64 wholeNumberOrZero(const QString &text)
{
    bool isNumber = false;
    const qint64 value = text.trimmed().toLongLong(&isNumber);
    return isNumber ? value : 0;
}

// Whether ARCA's record of the number is the receipt this request sent.
bool isSameReceipt(const AuthorisedReceipt &receipt, const Attempt &attempt)
{
    const CaeRequestFields &f = attempt.fields;
    // Half a cent of tolerance absorbs rounding of the doubles: 100.004 matches 100.00, while
    // 100.01 does not. A total or document that ARCA's record lacks does not count against the
    // match.
    if (receipt.total && std::fabs(*receipt.total - f.amounts.total) > 0.005)
        return false;
    if (receipt.documentNumber && wholeNumberOrZero(*receipt.documentNumber) != wholeNumberOrZero(f.receiver.number))
        return false;
    return true;
}

// The CAE of the number asked for when ARCA authorised it, found with FECompUltimoAutorizado
// and FECompConsultar; nothing when it was not authorised or ARCA cannot tell.
QCoro::Task<std::optional<AuthorisedReceipt>> recoverAuthorisedReceipt(BusinessProfile profile, Attempt attempt)
{
    // Refers to the coroutine's own copy of the attempt, so it stays valid across the waits below.
    const CaeRequestFields &f = attempt.fields;
    if (!attempt.numberKnown)
        co_return std::nullopt;
    try {
        const LastNumberResult last = co_await getLastAuthorizedNumber(f.receiptType, f.pointOfSale, profile);
        // If 42 was asked for and the last number is still 41, ARCA did not authorise it. From 42
        // on, the record has to be read and compared, because the number may belong to another
        // receipt.
        if (!last.number || *last.number < f.number)
            co_return std::nullopt;
        const auto receipt = co_await consultReceipt(f.receiptType, f.pointOfSale, f.number, profile);
        if (receipt && isSameReceipt(*receipt, attempt))
            co_return receipt;
    } catch (const std::exception &) {
    }
    // Also reached after an exception, which is swallowed so that the caller reports the original
    // problem rather than that of the lookup.
    co_return std::nullopt;
}

CaeResult recovered(const Attempt &attempt, const AuthorisedReceipt &receipt)
{
    // Appends to the current attempt text, so the caller must have written this attempt's
    // diagnostic first.
    writeArcaAttemptFile(lastArcaAttemptText() + QStringLiteral("\n--- RECUPERADO CON FECompConsultar ---\n")
                         + QStringLiteral("El comprobante %1 ya estaba autorizado: CAE %2, vence %3")
                               .arg(attempt.fields.number)
                               .arg(receipt.cae, receipt.caeDueDate.toString(QStringLiteral("dd/MM/yyyy"))));
    return success(attempt, receipt.cae, receipt.caeDueDate);
}

// A refusal of the number just asked for: the answer names it, or names none.
bool refusesAskedNumber(const XmlDocument &answer, const Attempt &attempt)
{
    if (!readArcaMessages(answer).hasCode(kUnexpectedNumber))
        return false;
    const auto number = answer.textOf(QStringLiteral("CbteDesde"));
    return !number || wholeNumberOrZero(*number) == attempt.fields.number;
}

// Both references must stay valid until the task ends; requestCaeOnce awaits it at once and holds
// the request in its own frame.
QCoro::Task<Attempt> prepareAttempt(BusinessProfile &profile, const CaeRequest &request, WsaaTicket ticket)
{
    Attempt attempt;
    attempt.production = profile.isProduction;
    attempt.cuit = digitsOnly(profile.taxId.value_or(QString()));
    attempt.ticket = ticket;
    CaeRequestFields &f = attempt.fields;
    f.pointOfSale = profile.pointOfSale.value_or(1);
    f.receiptType = request.receiptType;
    // When ARCA answers this query with an error the number is 1, and its answer to the
    // request itself shows the problem.
    const LastNumberResult last = co_await getLastAuthorizedNumber(request.receiptType, f.pointOfSale, profile);
    attempt.numberKnown = last.number.has_value();
    // A last number of 41 gives 42. A missing one gives 1, and numberKnown then stays false, which
    // rules out a recovery.
    f.number = last.number.value_or(0) + 1;
    f.date = DateTime::now().toLocalQDateTime().date().toString(QStringLiteral("yyyyMMdd"));
    const QString documentDigits = digitsOnly(request.receiverDocument);
    // Without a document, or with just "0", the receiver keeps its default values.
    if (!documentDigits.isEmpty() && documentDigits != QLatin1String("0"))
        f.receiver = {request.receiverDocumentType, documentDigits};
    // Must come after the receiver is set, since the condition also depends on its document type.
    f.receiverConditionId = receiverVatConditionId(request.receiverVatCondition, f.receiver.type, request.receiptType);
    f.amounts = computeCaeAmounts(request.receiptType, request.total, request.vatBuckets);
    // The reference to another receipt is all or nothing; with one value missing it is left out.
    if (request.associatedType && request.associatedPointOfSale && request.associatedNumber)
        f.associated = AssociatedReceipt{*request.associatedType, *request.associatedPointOfSale, *request.associatedNumber};
    // Built from the same fields as the real request, so the diagnostic differs from what is sent
    // only in the token and sign.
    attempt.maskedRequest = QString::fromUtf8(
        buildCaeRequest({QStringLiteral("***"), QStringLiteral("***"), attempt.cuit}, f));
    co_return attempt;
}

// Makes one full attempt and, at most once, calls itself for another point of sale. Failures are
// gathered as text first and handled after the try blocks, because C++ does not allow co_await
// inside a catch handler and recovery has to wait for ARCA.
QCoro::Task<CaeResult> requestCaeOnce(BusinessProfile &profile, CaeRequest request)
{
    // Clears the report of an earlier request, so that a success leaves none behind.
    setLastArcaReport(QString());
    Attempt attempt;
    std::optional<HttpAnswer> answer;
    QString failure;
    QString lostAnswer;
    try {
        const WsaaTicket ticket = co_await wsaaLogin(profile);
        attempt = co_await prepareAttempt(profile, request, ticket);
        const QByteArray body = buildCaeRequest({ticket.token, ticket.sign, attempt.cuit}, attempt.fields);
        const ArcaSettings &settings = ArcaSettings::instance();
        // Only sending the request has this inner handler. A missing answer here leaves open
        // whether ARCA authorised the receipt; the same error during login or the number query
        // goes to the outer handler as a plain failure, since no receipt had been sent yet.
        try {
            answer = co_await postSoap(settings.wsfeUrl(profile.isProduction),
                                       wsfeSoapAction(QStringLiteral("FECAESolicitar")), body,
                                       settings.transferTimeout);
        } catch (const ArcaNoAnswer &noAnswer) {
            lostAnswer = noAnswer.asText();
        }
    } catch (const ArcaFailure &error) {
        failure = error.asText();
    } catch (const std::exception &error) {
        failure = failureText(QString::fromUtf8(error.what()));
    }
    if (!failure.isEmpty())
        co_return failed(failure);

    std::optional<XmlDocument> document;
    if (answer) {
        // An unreadable body, or a status of 500 or above without a SOAP fault, says nothing about
        // the receipt and counts as a lost answer. A 502 with a well-formed error page is such a
        // case, while a 500 with a SOAP fault is read on as ARCA's own reply.
        document = XmlDocument::parse(answer->body);
        if (!document)
            lostAnswer = failureText(QStringLiteral("ARCA devolvió una respuesta inesperada. Reintentá en unos minutos."));
        else if (answer->status >= 500 && !hasSoapFault(answer->body))
            lostAnswer = failureText(QStringLiteral("ARCA no responde momentáneamente. Reintentá en unos minutos."));
    }
    const QString status = answer ? QString::number(answer->status) : QStringLiteral("sin respuesta");
    if (!lostAnswer.isEmpty()) {
        // ARCA may have authorised the receipt before the answer was lost.
        const auto receipt = co_await recoverAuthorisedReceipt(profile, attempt);
        if (!receipt)
            co_return failed(lostAnswer);
        // Written before recovered(), which appends its section to this text.
        writeArcaAttemptFile(diagnosticText(attempt, status, std::nullopt, lostAnswer,
                                            answer ? answer->body : QByteArray()));
        co_return recovered(attempt, *receipt);
    }

    // The answer and its document are both present from here on: a lost or unparsable one returned
    // in the branch above.
    const auto resultCode = document->textOf(QStringLiteral("Resultado"));
    const QString code = resultCode.value_or(QString()).trimmed();
    const QString messages = collectArcaMessages(*document);
    // Written before the outcome is judged, so a success leaves its evidence too and the later
    // sections have a text to extend.
    writeArcaAttemptFile(diagnosticText(attempt, status, resultCode, messages, answer->body));
    dropTicketOnInvalidCredentials(profile, attempt.ticket, *document);

    if (code == QLatin1String("A")) {
        const QString cae = document->textOf(QStringLiteral("CAE")).value_or(QString()).trimmed();
        const QDate dueDate = parseArcaDate(document->textOf(QStringLiteral("CAEFchVto")).value_or(QString()));
        // An approval is used only with both a CAE and a valid due date. Otherwise ARCA's record
        // of the number is consulted before giving up.
        if (!cae.isEmpty() && dueDate.isValid())
            co_return success(attempt, cae, dueDate);
        const auto receipt = co_await recoverAuthorisedReceipt(profile, attempt);
        if (receipt)
            co_return recovered(attempt, *receipt);
        co_return failed(failureText(QStringLiteral("ARCA autorizó el comprobante pero no devolvió un CAE legible.")));
    }
    // The number may be refused because this very receipt already holds it. If the lookup finds no
    // match, the refusal is explained like the others below.
    if (refusesAskedNumber(*document, attempt)) {
        const auto receipt = co_await recoverAuthorisedReceipt(profile, attempt);
        if (receipt)
            co_return recovered(attempt, *receipt);
    }

    const CaeRequestFields &f = attempt.fields;
    QString error;
    std::optional<QList<ArcaPointOfSale>> points;
    // On these two codes the list of points of sale is fetched, to find another one or to explain
    // the refusal. If the listing fails, the general explanation further down is used.
    if (messages.contains(QLatin1String("10005")) || messages.contains(QLatin1String("11002"))) {
        try {
            points = co_await getPointsOfSale(profile);
        } catch (const std::exception &) {
        }
        if (points) {
            QList<ArcaPointOfSale> active;
            for (const ArcaPointOfSale &point : *points) {
                if (point.isActiveForWebServices())
                    active.append(point);
            }
            // Changes only when there is no choice to make: asked at 3 with only 5 active, it goes
            // to 5; with 5 and 7 active it picks neither and explains. The profile is the
            // caller's, so the new point of sale reaches the caller. Clearing the flag keeps the
            // repeated request from changing again.
            if (request.allowPointOfSaleRetry && active.size() == 1 && active.first().number != f.pointOfSale) {
                profile.pointOfSale = active.first().number;
                request.allowPointOfSaleRetry = false;
                co_return co_await requestCaeOnce(profile, request);
            }
            error = explainPointOfSaleRejection(f.pointOfSale, *points);
        }
    }
    // Covers other codes, a failed listing and an explanation that came back empty. Without
    // messages, the HTTP status stands in for them.
    if (error.isEmpty())
        error = explainArcaRejection(messages.isEmpty() ? QStringLiteral("sin detalle (HTTP %1)").arg(status) : messages);

    QStringList report{
        QStringLiteral("Ambiente: ") + environmentName(attempt.production) + QStringLiteral(" | CUIT: ") + attempt.cuit,
        QStringLiteral("Pto. Venta: %1 | CbteTipo: %2 | Nro: %3 | HTTP: %4")
            .arg(f.pointOfSale).arg(f.receiptType).arg(f.number).arg(status),
        QStringLiteral("Respuesta literal de ARCA: ") + (messages.isEmpty() ? QStringLiteral("(sin detalle)") : messages),
    };
    // The list goes into the report and the attempt text only when it was actually read.
    if (points) {
        report.append(QStringLiteral("Puntos de venta en ARCA (FEParamGetPtosVenta): ") + describePointsOfSale(*points));
        writeArcaAttemptFile(lastArcaAttemptText() + QStringLiteral("\n--- PUNTOS DE VENTA EN ARCA (FEParamGetPtosVenta) ---\n")
                             + describePointsOfSale(*points));
    }
    setLastArcaReport(report.join(QLatin1Char('\n')));
    CaeResult result;
    result.error = error;
    co_return result;
}

} // namespace

QCoro::Task<CaeResult> requestCae(BusinessProfile &profile, CaeRequest request)
{
    // The guard lives in this coroutine's frame, and awaiting the inner task keeps it held until
    // that task ends. The retry inside requestCaeOnce runs under the same guard; it must not come
    // back through this function, where it would wait for a lock its own caller holds.
    const AsyncMutex::Guard guard = co_await caeRequestLock().lock();
    co_return co_await requestCaeOnce(profile, std::move(request));
}
