/*
 * Decides whether the receipt ARCA holds under a number is the one this computer sent. noteSending
 * stores one unread request before the post, noteAnswerRead clears it, and findOwnReceipt asks
 * ARCA only while that stored request still names the attempt. Once the note is cleared or
 * replaced by another number's, nothing can be recovered.
 */
#include "OwnReceiptRecovery.h"

#include "ArcaDiagnostics.h"
#include "ArcaFailure.h"

#include <cmath>

namespace {

// The Date header tells whole seconds, and FchProceso too.
constexpr qint64 kClockToleranceUs = 1'000'000;

bool sameAmount(const std::optional<double> &held, double sent)
{
    // Half a cent absorbs the rounding of doubles: 121.00 matches 121.004 but not 121.01. An
    // amount ARCA did not give never matches.
    return held && std::fabs(*held - sent) < 0.005;
}

bool holdsWhatWasSent(const AuthorisedReceipt &receipt, const CaeRequestFields &sent)
{
    const CaeAmounts &amounts = sent.amounts;
    return receipt.date == sent.date && receipt.conceptCode == 1
           && receipt.documentType == sent.receiver.type
           && receipt.documentNumber == sent.receiver.number.toLongLong()
           && sameAmount(receipt.net, amounts.net) && sameAmount(receipt.vat, amounts.vat)
           && sameAmount(receipt.exempt, amounts.exempt) && sameAmount(receipt.otherTaxes, 0)
           && sameAmount(receipt.total, amounts.total);
}

bool processedAfterSending(const AuthorisedReceipt &receipt, const UnreadCaeRequest &request)
{
    // Sent at 10:00:05.7 and processed at 10:00:05 in whole seconds, the receipt still counts,
    // because the tolerance moves the limit to 10:00:04.7.
    return receipt.processedAt
           && receipt.processedAt->microsecondsSinceEpoch()
                  >= request.sentOnArcaClock.microsecondsSinceEpoch() - kClockToleranceUs;
}

std::optional<UnreadCaeRequest> unreadRequestOf(const CaeAttempt &attempt)
{
    const CaeRequestFields &f = attempt.fields;
    auto request = unreadCaeRequest();
    if (request
        && request->names(attempt.production, attempt.cuit, f.receiptType, f.pointOfSale, f.number))
        return request;
    return std::nullopt;
}

} // namespace

void noteSending(const CaeAttempt &attempt)
{
    // ARCA may have authorised the first sending; a later moment stored here would make
    // processedAfterSending refuse that receipt.
    if (unreadRequestOf(attempt))
        return;
    const CaeRequestFields &f = attempt.fields;
    setUnreadCaeRequest(
        UnreadCaeRequest{attempt.production, attempt.cuit, f.receiptType, f.pointOfSale, f.number,
                         DateTime::now().addMicroseconds(attempt.arcaClockOffsetUs)});
}

void noteAnswerRead()
{
    setUnreadCaeRequest(std::nullopt);
}

QCoro::Task<std::optional<AuthorisedReceipt>> findOwnReceipt(ArcaIssuer issuer, CaeAttempt attempt)
{
    const auto unread = unreadRequestOf(attempt);
    if (!unread)
        co_return std::nullopt;
    const CaeRequestFields &f = attempt.fields;
    try {
        const LastNumberResult last = co_await getLastAuthorizedNumber(f.receiptType, f.pointOfSale,
                                                                       issuer);
        // With 42 sent and 41 the last authorised, there is no receipt to consult.
        if (!last.number || *last.number < f.number)
            co_return std::nullopt;
        const auto receipt = co_await consultReceipt(f.receiptType, f.pointOfSale, f.number,
                                                     issuer);
        if (receipt && holdsWhatWasSent(*receipt, f) && processedAfterSending(*receipt, *unread))
            co_return receipt;
    } catch (const ArcaFailure &) {
    }
    // An ArcaFailure from either query ends here too. The stored request is kept, so a later call
    // can ask again.
    co_return std::nullopt;
}
