/*
 * Obtains a CAE from ARCA for a receipt and settles requests whose answer was never read. An
 * attempt logs in, takes the number after the last authorised one, records the request on disk,
 * posts it and reads the answer. A lost answer or a refused number leads to a search for the
 * receipt before anything else is tried, since ARCA may have authorised it. The record of unread
 * requests ties the steps together: it is made before sending and cleared once the answer is dealt
 * with. One lock covers both public coroutines that talk to ARCA.
 */
#include "CaeRequester.h"

#include "fiscal/ArcaDiagnostics.h"
#include "fiscal/ArcaFailure.h"
#include "ArcaQr.h"
#include "ArcaRejectionTexts.h"
#include "CaeAttempt.h"
#include "OwnReceiptRecovery.h"
#include "UnreadCaeRequests.h"
#include "fiscal/wsaa/WsaaFaults.h"
#include "fiscal/wsaa/WsaaLogin.h"
#include "WsfeOperations.h"

#include "app/AsyncMutex.h"
#include "app/TextFormat.h"
#include "data/Money.h"

namespace {

// ARCA's codes for a point of sale that may not use this service.
constexpr int kPointOfSaleNotEnabled = 10005;
constexpr int kServiceNotEnabled = 11002;
// ARCA's refusal of a number that is not the next one; a resend of an authorised number is
// refused that way.
constexpr int kUnexpectedNumber = 10016;

// Shared by new requests and by the settling of old ones. Two requests at once could both read 41
// as the last number and both ask for 42.
AsyncMutex &caeRequestLock()
{
    static AsyncMutex lock;
    return lock;
}

// What may still be tried once within one request.
struct Retries
{
    // Spent when a refused point of sale is replaced by the only other active one.
    bool otherPointOfSale = true;
    // Spent when the number was refused and no receipt of this request was found under it.
    bool nextNumber = true;
};

// ARCA's answer to the request, or why there is none to read.
struct CaeAnswer
{
    // Can be set together with lostBecause, when something came back but could not be used as
    // ARCA's answer. With both texts below empty, the document is present, and answered() relies
    // on that.
    std::optional<HttpAnswer> http;
    std::optional<XmlDocument> document;
    QString lostBecause; // not empty when the answer was lost
    QString notSent;     // not empty when the request could not be kept, and was not sent
};

QString environmentName(bool production)
{
    return production ? QStringLiteral("PRODUCCION") : QStringLiteral("HOMOLOGACION");
}

QString withoutCredentials(QString text, const WsaaTicket &ticket)
{
    // Replacing an empty string would insert the mask between all characters of the text. The
    // ticket is still empty when the exchange ended without an answer.
    if (!ticket.token.isEmpty())
        text.replace(ticket.token, QStringLiteral("***"));
    if (!ticket.sign.isEmpty())
        text.replace(ticket.sign, QStringLiteral("***"));
    return text;
}

QString statusText(const CaeAnswer &answer)
{
    return answer.http ? QString::number(answer.http->status) : QStringLiteral("sin respuesta");
}

QString diagnosticText(const CaeAttempt &attempt, const CaeAnswer &answer,
                       const std::optional<QString> &resultCode, const QString &messages)
{
    // The request is shown from its masked copy, and the answer has token and sign replaced, as a
    // server may echo them. Without an HTTP answer the last section stays empty.
    const CaeRequestFields &f = attempt.request.fields;
    const QByteArray body = answer.http ? answer.http->body : QByteArray();
    return QStringList{
        QStringLiteral("Vendrix - diagnostico ultimo intento de facturacion ARCA"),
        QStringLiteral("Fecha: ") + DateTime::now().toIsoLocal(),
        QStringLiteral("Ambiente: ") + environmentName(attempt.request.production),
        QStringLiteral("CUIT emisor: %1 | Pto. Venta: %2 | CbteTipo: %3 | Nro: %4")
            .arg(attempt.request.cuit)
            .arg(f.pointOfSale)
            .arg(f.receiptType)
            .arg(f.number),
        QStringLiteral("DocTipo: %1 | DocNro: %2 | CondicionIVAReceptorId: %3")
            .arg(f.receiver.type)
            .arg(f.receiver.number)
            .arg(f.receiverConditionId),
        QStringLiteral("ImpTotal: %1 | ImpNeto: %2 | ImpIVA: %3 | ImpOpEx: %4")
            .arg(formatFixed(f.amounts.total), formatFixed(f.amounts.net),
                 formatFixed(f.amounts.vat), formatFixed(f.amounts.exempt)),
        QStringLiteral("HTTP: ") + statusText(answer) + QStringLiteral(" | Resultado: ")
            + resultCode.value_or(QStringLiteral("(sin Resultado)")),
        QStringLiteral("Mensajes ARCA: ") + messages,
        QStringLiteral("--- PEDIDO ENVIADO (sin token ni firma) ---"),
        attempt.maskedRequest,
        QStringLiteral("--- RESPUESTA LITERAL DE ARCA ---"),
        withoutCredentials(QString::fromUtf8(body), attempt.ticket),
    }
        .join(QLatin1Char('\n'));
}

// The QR carries the receipt's own date (CbteFch), also when it is recovered days later.
CaeResult success(const SentCaeRequest &request, const QString &cae, const QDate &dueDate)
{
    const CaeRequestFields &f = request.fields;
    const ArcaQrData qr{QDate::fromString(f.date, QStringLiteral("yyyyMMdd")),
                        request.cuit,
                        f.pointOfSale,
                        f.receiptType,
                        f.number,
                        f.amounts.total,
                        f.receiver.type,
                        f.receiver.number,
                        cae};
    // Number and point of sale come from the request actually sent, which after a retry differ
    // from those first tried.
    return CaeResult{true, cae, dueDate, f.number, f.pointOfSale, arcaQrUrl(qr), std::nullopt};
}

CaeResult recovered(const SentCaeRequest &request, const AuthorisedReceipt &receipt,
                    const QString &diagnostic)
{
    // The note is appended to the diagnostic passed in, so the record shows both the trouble and
    // how it ended.
    writeArcaAttemptFile(
        diagnostic + QStringLiteral("\n--- RECUPERADO CON FECompConsultar ---\n")
        + QStringLiteral("El comprobante %1 ya estaba autorizado: CAE %2, vence %3")
              .arg(request.fields.number)
              .arg(receipt.cae, receipt.caeDueDate.toString(QStringLiteral("dd/MM/yyyy"))));
    return success(request, receipt.cae, receipt.caeDueDate);
}

// ARCA's authorisation, kept by the caller before the request counts as answered: until then
// a run after a crash still asks ARCA for the receipt.
CaeResult authorised(CaeJournal *journal, const SentCaeRequest &request, CaeResult result)
{
    // If the caller could not keep the CAE, the request stays on record as unread and can be
    // settled later. The result is handed back either way, because the receipt is authorised.
    if (!journal || journal->keepAuthorisation(request, result))
        noteRead(request);
    return result;
}

// The failure guard: the request ended without a usable answer of ARCA.
CaeResult failed(const QString &failure)
{
    // The unread record is left alone here: a request that did go out may still have been
    // authorised, and a later run must be able to ask.
    writeArcaAttemptFile(QStringLiteral("EXCEPCION al emitir la factura: ") + failure);
    setLastArcaReport(QStringLiteral("Excepción técnica: ") + failure);
    CaeResult result;
    result.error = QStringLiteral("No se pudo emitir la factura: ") + failure;
    return result;
}

// The number to ask for follows the last one ARCA authorised; without it nothing is sent. A
// session that could not be renewed is told as such.
QCoro::Task<LastNumberAnswer> lastNumberBefore(const ArcaIssuer &issuer, int receiptType,
                                               qint64 pointOfSale)
{
    const QString prefix = QStringLiteral(
        "No se pudo consultar el último comprobante autorizado en ARCA: ");
    LastNumberAnswer last;
    try {
        last = co_await queryLastNumber(receiptType, pointOfSale, issuer);
    } catch (const ArcaNoAnswer &failure) {
        // No answer to this query means that nothing was sent yet, so it becomes a plain
        // ArcaFailure and not a lost answer that would call for a receipt search.
        throw ArcaFailure(prefix + failure.message());
    }
    if (!last.result.number)
        throw ArcaFailure(prefix + last.result.error.value_or(QString()));
    co_return last;
}

CaeRequestFields requestFields(const CaeRequest &request, qint64 pointOfSale, qint64 number)
{
    CaeRequestFields f;
    f.pointOfSale = pointOfSale;
    f.receiptType = request.receiptType;
    f.number = number;
    f.date = DateTime::now().toLocalQDateTime().date().toString(QStringLiteral("yyyyMMdd"));
    // An empty document or "0" leaves the receiver at its defaults, which stand for a buyer who is
    // not identified.
    const QString documentDigits = digitsOnly(request.receiverDocument);
    if (!documentDigits.isEmpty() && documentDigits != QLatin1String("0"))
        f.receiver = {request.receiverDocumentType, documentDigits};
    // Comes after the receiver is filled in, because the condition depends on the document type
    // finally used, not on the one the caller gave.
    f.receiverConditionId = receiverVatConditionId(request.receiverVatCondition, f.receiver.type,
                                                   request.receiptType);
    f.amounts = computeCaeAmounts(request.receiptType, request.total, request.vatBuckets);
    // All three parts are needed to name a receipt; with one missing, no association is sent.
    if (request.associatedType && request.associatedPointOfSale && request.associatedNumber)
        f.associated = AssociatedReceipt{*request.associatedType, *request.associatedPointOfSale,
                                         *request.associatedNumber};
    return f;
}

// Logs in, reads the last number and fills in the request. Raises ArcaFailure.
QCoro::Task<CaeAttempt> prepareAttempt(ArcaIssuer issuer, qint64 pointOfSale, CaeRequest request)
{
    CaeAttempt attempt;
    attempt.request.production = issuer.isProduction;
    attempt.request.cuit = digitsOnly(issuer.taxId.value_or(QString()));
    co_await wsaaLogin(issuer);
    const LastNumberAnswer last = co_await lastNumberBefore(issuer, request.receiptType,
                                                            pointOfSale);
    // An answer without a readable clock counts as no difference between ARCA's clock and ours.
    attempt.arcaClockOffsetUs = last.arcaClockOffsetUs.value_or(0);
    // After a last authorised number of 41 this asks for 42. The lock held by the caller keeps
    // other requests of this program from taking it in between.
    attempt.request.fields = requestFields(request, pointOfSale, *last.result.number + 1);
    // The same builder with "***" as credentials gives the text for the diagnostics, so token and
    // sign never enter it.
    attempt.maskedRequest = QString::fromUtf8(
        buildCaeRequest({QStringLiteral("***"), QStringLiteral("***"), attempt.request.cuit},
                        attempt.request.fields));
    co_return attempt;
}

// Keeps the request on the caller's disk and in the last-attempt record, then posts it.
// Raises ArcaFailure when the ticket cannot be renewed.
QCoro::Task<CaeAnswer> sendAttempt(const ArcaIssuer &issuer, CaeAttempt &attempt,
                                   CaeJournal *journal)
{
    CaeAnswer answer;
    // Replaces the prepared request, so that the journal, the unread record, the message and any
    // later search all work with the same values.
    attempt.request = requestToSend(attempt);
    // Both records are made before posting: a crash after ARCA received the request would
    // otherwise leave no trace of it. The unread record is tried only if the journal accepted, and
    // a refusal by either stops the sending.
    std::optional<QString> notKept = journal ? journal->keepRequest(attempt.request) : std::nullopt;
    if (!notKept) {
        if (const auto failure = noteUnread(attempt.request))
            notKept = localBackupRefusal(*failure);
    }
    if (notKept) {
        answer.notSent = *notKept;
        co_return answer;
    }
    try {
        const WsfeExchange exchange = co_await exchangeWsfe(
            QStringLiteral("FECAESolicitar"), issuer, [&attempt](const WsfeAuth &auth) {
                // Built when the exchange supplies the credentials, so a renewed ticket is used
                // without preparing the attempt again.
                return buildCaeRequest(auth, attempt.request.fields);
            });
        // Kept for masking the answer in the diagnostics.
        attempt.ticket = exchange.ticket;
        answer.http = exchange.answer;
    } catch (const ArcaNoAnswer &noAnswer) {
        // The request may have reached ARCA, so this is reported as lost and not thrown. An
        // ArcaFailure passes through to requestAt().
        answer.lostBecause = noAnswer.message();
        co_return answer;
    }
    // A body that is not XML, or a status of 500 or more without a SOAP fault, says nothing about
    // the receipt and counts as lost. A 500 with a SOAP fault is ARCA speaking and is read as an
    // answer.
    answer.document = XmlDocument::parse(answer.http->body);
    if (!answer.document)
        answer.lostBecause = QStringLiteral(
            "ARCA devolvió una respuesta inesperada. Reintentá en unos minutos.");
    else if (answer.http->status >= 500 && !hasSoapFault(answer.http->body))
        answer.lostBecause = QStringLiteral(
            "ARCA no responde momentáneamente. Reintentá en unos minutos.");
    co_return answer;
}

// ARCA may have authorised the receipt before its answer was lost.
QCoro::Task<CaeResult> recoverLostAnswer(const ArcaIssuer &issuer, const CaeAttempt &attempt,
                                         const CaeAnswer &answer, CaeJournal *journal)
{
    const auto receipt = co_await findOwnReceipt(issuer, attempt.request);
    // With no receipt to show, the request remains on the unread record and the user gets the
    // reason the answer was lost.
    if (!receipt)
        co_return failed(answer.lostBecause);
    const QString diagnostic = diagnosticText(attempt, answer, std::nullopt, answer.lostBecause);
    co_return authorised(journal, attempt.request,
                         recovered(attempt.request, *receipt, diagnostic));
}

// A refusal of the very number asked for, as already used.
bool refusesAskedNumber(const XmlDocument &document, const CaeAttempt &attempt)
{
    if (!readArcaMessages(document).hasCode(kUnexpectedNumber))
        return false;
    // An answer that names no number is taken to mean the one asked for. If 42 was asked and the
    // answer names 43, the refusal is not about this request's number.
    const auto number = document.textOf(QStringLiteral("CbteDesde"));
    return !number || number->trimmed().toLongLong() == attempt.request.fields.number;
}

QString refusalReport(const CaeAttempt &attempt, const CaeAnswer &answer, const QString &messages,
                      const std::optional<QList<ArcaPointOfSale>> &points)
{
    const CaeRequestFields &f = attempt.request.fields;
    QStringList report{
        QStringLiteral("Ambiente: ") + environmentName(attempt.request.production)
            + QStringLiteral(" | CUIT: ") + attempt.request.cuit,
        QStringLiteral("Pto. Venta: %1 | CbteTipo: %2 | Nro: %3 | HTTP: %4")
            .arg(f.pointOfSale)
            .arg(f.receiptType)
            .arg(f.number)
            .arg(statusText(answer)),
        QStringLiteral("Respuesta literal de ARCA: ")
            + (messages.isEmpty() ? QStringLiteral("(sin detalle)") : messages),
    };
    // The list is there only when the refusal concerned the point of sale and ARCA could be asked
    // for it.
    if (points)
        report.append(QStringLiteral("Puntos de venta en ARCA (FEParamGetPtosVenta): ")
                      + describePointsOfSale(*points));
    return report.join(QLatin1Char('\n'));
}

QCoro::Task<std::optional<QList<ArcaPointOfSale>>> pointsOfSaleOrNothing(const ArcaIssuer &issuer)
{
    try {
        co_return co_await getPointsOfSale(issuer);
    } catch (const ArcaFailure &) {
        // The list only improves the explanation, so failing to get it must not hide the refusal
        // itself. Nothing means unknown, while an empty list means ARCA named no points.
        co_return std::nullopt;
    }
}

std::optional<qint64> onlyOtherActivePoint(const QList<ArcaPointOfSale> &points, qint64 pointOfSale)
{
    QList<qint64> active;
    for (const ArcaPointOfSale &point : points) {
        if (point.isActiveForWebServices())
            active.append(point.number);
    }
    // With 3 as the only active point and 1 refused, this gives 3. With 3 and 5 both active it
    // gives nothing, as there would be no ground for choosing.
    if (active.size() == 1 && active.first() != pointOfSale)
        return active.first();
    return std::nullopt;
}

// Declared ahead because the steps form a loop: requestAt() leads to answered() and refused(),
// which may start another requestAt().
QCoro::Task<CaeResult> requestAt(ArcaIssuer issuer, qint64 pointOfSale, CaeRequest request,
                                 Retries retries, CaeJournal *journal);

QCoro::Task<CaeResult> refused(ArcaIssuer issuer, CaeAttempt attempt, CaeAnswer answer,
                               CaeRequest request, Retries retries, CaeJournal *journal)
{
    const QString messages = collectArcaMessages(*answer.document);
    const ArcaMessages codes = readArcaMessages(*answer.document);
    const qint64 pointOfSale = attempt.request.fields.pointOfSale;
    QString error;
    std::optional<QList<ArcaPointOfSale>> points;
    if (codes.hasCode(kPointOfSaleNotEnabled) || codes.hasCode(kServiceNotEnabled)) {
        points = co_await pointsOfSaleOrNothing(issuer);
        if (points) {
            const auto other = onlyOtherActivePoint(*points, pointOfSale);
            if (retries.otherPointOfSale && other) {
                // Cleared before the new attempt, whose own refusal then ends in an explanation
                // and not in a further switch. The remaining permission for another number travels
                // along.
                retries.otherPointOfSale = false;
                co_return co_await requestAt(issuer, *other, request, retries, journal);
            }
            error = explainPointOfSaleRejection(pointOfSale, *points);
        }
    }
    // Reached for other codes, and also when the list of points could not be read.
    if (error.isEmpty())
        error = explainArcaRejection(
            messages.isEmpty() ? QStringLiteral("sin detalle (HTTP %1)").arg(statusText(answer))
                               : messages);
    setLastArcaReport(refusalReport(attempt, answer, messages, points));
    // Adds to the text answered() has just written, so the request and ARCA's answer stay in the
    // record.
    if (points) {
        writeArcaAttemptFile(
            lastArcaAttemptText()
            + QStringLiteral("\n--- PUNTOS DE VENTA EN ARCA (FEParamGetPtosVenta) ---\n")
            + describePointsOfSale(*points));
    }
    CaeResult result;
    result.error = error;
    co_return result;
}

// ARCA's answer to the request, read.
QCoro::Task<CaeResult> answered(ArcaIssuer issuer, CaeAttempt attempt, CaeAnswer answer,
                                CaeRequest request, Retries retries, CaeJournal *journal)
{
    // Refers to this coroutine's own copy of the answer, so it stays valid across the waits below.
    const XmlDocument &document = *answer.document;
    const auto resultCode = document.textOf(QStringLiteral("Resultado"));
    // Written before the answer is judged, because the branches below extend this very text.
    writeArcaAttemptFile(
        diagnosticText(attempt, answer, resultCode, collectArcaMessages(document)));

    if (resultCode.value_or(QString()).trimmed() == QLatin1String("A")) {
        const QString cae = document.textOf(QStringLiteral("CAE")).value_or(QString()).trimmed();
        const QDate dueDate = parseArcaDate(
            document.textOf(QStringLiteral("CAEFchVto")).value_or(QString()));
        // Both the CAE and its due date must be readable. "A" with either missing is still an
        // authorisation, so the receipt is looked up at ARCA to get them.
        if (!cae.isEmpty() && dueDate.isValid())
            co_return authorised(journal, attempt.request, success(attempt.request, cae, dueDate));
        if (const auto receipt = co_await findOwnReceipt(issuer, attempt.request)) {
            co_return authorised(journal, attempt.request,
                                 recovered(attempt.request, *receipt, lastArcaAttemptText()));
        }
        // Ends without clearing the unread record, so the authorised receipt can still be fetched
        // later.
        co_return failed(
            QStringLiteral("ARCA autorizó el comprobante pero no devolvió un CAE legible."));
    }
    if (refusesAskedNumber(document, attempt)) {
        // The number may be taken by this very request, sent earlier and authorised without its
        // answer being read. Asking for the next number first could invoice the same sale twice.
        const auto receipt = co_await findOwnReceipt(issuer, attempt.request);
        if (receipt) {
            co_return authorised(journal, attempt.request,
                                 recovered(attempt.request, *receipt, lastArcaAttemptText()));
        }
        // The refused request is closed before another attempt makes its own record.
        noteRead(attempt.request);
        // Another computer took the number: the next one is asked for, once.
        if (retries.nextNumber) {
            retries.nextNumber = false;
            // Starts over from the last-number query, so the new number comes from ARCA and is not
            // simply the refused one plus one.
            co_return co_await requestAt(issuer, attempt.request.fields.pointOfSale, request,
                                         retries, journal);
        }
    }
    // A refusal is an answer too: the request is closed before its explanation is put together,
    // which may itself wait on ARCA.
    noteRead(attempt.request);
    co_return co_await refused(issuer, attempt, answer, request, retries, journal);
}

// One complete request at that point of sale: prepared, sent, and its answer read.
QCoro::Task<CaeResult> requestAt(ArcaIssuer issuer, qint64 pointOfSale, CaeRequest request,
                                 Retries retries, CaeJournal *journal)
{
    // Clears the report of an earlier attempt, so that a success does not leave an old refusal on
    // display.
    setLastArcaReport(QString());
    CaeAttempt attempt;
    CaeAnswer answer;
    // Covers preparing and sending only; a failure of the login, the last-number query or the
    // ticket's renewal becomes an error result here.
    try {
        attempt = co_await prepareAttempt(issuer, pointOfSale, request);
        answer = co_await sendAttempt(issuer, attempt, journal);
    } catch (const ArcaFailure &failure) {
        co_return failed(failure.message());
    }
    // Checked first, because nothing was posted: there is no receipt to look for and no document
    // to read. The text is passed on without the prefix failed() would add.
    if (!answer.notSent.isEmpty()) {
        CaeResult result;
        result.error = answer.notSent;
        co_return result;
    }
    if (!answer.lostBecause.isEmpty())
        co_return co_await recoverLostAnswer(issuer, attempt, answer, journal);
    co_return co_await answered(issuer, attempt, answer, request, retries, journal);
}

} // namespace

QCoro::Task<CaeResult> requestCae(ArcaIssuer issuer, CaeRequest request, CaeJournal *journal)
{
    // Held until the result is ready, retries included. Those go through requestAt(), which does
    // not take the lock, so a retry must not call this function.
    const AsyncMutex::Guard guard = co_await caeRequestLock().lock();
    // Moving to another point of sale needs the caller's consent; asking for the next number does
    // not.
    co_return co_await requestAt(issuer, issuer.pointOfSale, request,
                                 Retries{request.allowPointOfSaleRetry, true}, journal);
}

QCoro::Task<UnansweredResolution> resolveUnansweredRequest(ArcaIssuer issuer,
                                                           SentCaeRequest request,
                                                           CaeJournal *journal)
{
    // Waits for a request in progress, whose records would otherwise change during the search.
    const AsyncMutex::Guard guard = co_await caeRequestLock().lock();
    UnansweredResolution resolution;
    if (unreadRecordOf(request) == UnreadRecord::DoesNotName) {
        // Its answer was read, and authorised nothing that was kept: it was refused.
        resolution.outcome = UnansweredResolution::Outcome::NotAuthorised;
        co_return resolution;
    }
    // The search uses the configured issuer, which cannot ask for another CUIT's receipts. The
    // outcome stays Unknown and the record is kept, so it can be tried again with the right
    // configuration.
    if (digitsOnly(issuer.taxId.value_or(QString())) != request.cuit) {
        resolution.reason = QStringLiteral("la CUIT configurada no es la del comprobante");
        co_return resolution;
    }
    // The request is looked up where it was sent, even if the configured environment has changed
    // since; only the local copy of the issuer is altered.
    issuer.isProduction = request.production;
    const OwnReceiptSearch search = co_await searchOwnReceipt(issuer, request);
    // Not being able to search differs from finding nothing: the record stays, and the caller gets
    // the reason.
    if (!search.known) {
        resolution.reason = search.failure;
        co_return resolution;
    }
    if (!search.receipt) {
        // ARCA could be asked and holds no receipt of this request, so there is nothing left to
        // wait for.
        noteRead(request);
        resolution.outcome = UnansweredResolution::Outcome::NotAuthorised;
        co_return resolution;
    }
    resolution.outcome = UnansweredResolution::Outcome::Authorised;
    const QString diagnostic =
        QStringLiteral(
            "Comprobante enviado sin respuesta leída: Pto. Venta %1 | CbteTipo %2 | Nro %3")
            .arg(request.fields.pointOfSale)
            .arg(request.fields.receiptType)
            .arg(request.fields.number);
    // Follows the same path as a recovery during sending: the record is cleared only once the
    // journal has kept the CAE, or at once without a journal.
    resolution.result = authorised(journal, request,
                                   recovered(request, *search.receipt, diagnostic));
    co_return resolution;
}

bool awaitsAnswer(const SentCaeRequest &request)
{
    // The same test that opens resolveUnansweredRequest(), so a request for which this is false
    // would be settled there as not authorised without asking ARCA. It only reads the record and
    // takes no lock.
    return unreadRecordOf(request) != UnreadRecord::DoesNotName;
}
