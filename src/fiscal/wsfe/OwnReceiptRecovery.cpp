/*
 * Settles whether the receipt ARCA holds under a number is the one this computer sent.
 * requestToSend stamps the request on ARCA's clock, and searchOwnReceipt later measures against
 * that stamp. The search reads the last authorised number first and consults the receipt only when
 * that number has been reached. An ArcaFailure thrown on the way becomes a result with known set
 * to false.
 */
#include "OwnReceiptRecovery.h"

#include "fiscal/ArcaFailure.h"
#include "fiscal/ArcaSettings.h"
#include "UnreadCaeRequests.h"

#include <chrono>
#include <cmath>

namespace {

// The Date header tells whole seconds, and FchProceso too.
constexpr qint64 kClockToleranceUs = 1'000'000;

// An amount ARCA did not give never matches, not even a sent 0. Half a cent absorbs the rounding
// of doubles: 121.004 matches 121.00, 121.01 does not.
bool sameAmount(const std::optional<double> &held, double sent)
{
    return held && std::fabs(*held - sent) < 0.005;
}

bool holdsWhatWasSent(const AuthorisedReceipt &receipt, const CaeRequestFields &sent)
{
    const CaeAmounts &amounts = sent.amounts;
    // The number is compared as an integer, so a receiver sent as "0" matches a DocNro of 0.
    return receipt.date == sent.date && receipt.conceptCode == 1
           && receipt.documentType == sent.receiver.type
           && receipt.documentNumber == sent.receiver.number.toLongLong()
           && sameAmount(receipt.net, amounts.net) && sameAmount(receipt.vat, amounts.vat)
           && sameAmount(receipt.exempt, amounts.exempt) && sameAmount(receipt.otherTaxes, 0)
           && sameAmount(receipt.total, amounts.total);
}

// Without a processing time the receipt is not claimed. A request stamped 12:00:00.7 still accepts
// a receipt processed at 12:00:00, since that is within the one-second tolerance.
bool processedAfterSending(const AuthorisedReceipt &receipt, const SentCaeRequest &request)
{
    return receipt.processedAt
           && receipt.processedAt->microsecondsSinceEpoch()
                  >= request.sentOnArcaClock.microsecondsSinceEpoch() - kClockToleranceUs;
}

// A request that reached ARCA is authorised or refused within the client's time-out. Both
// moments are read from whole-second Date headers.
bool mayStillArrive(const SentCaeRequest &request, qint64 arcaClockOffsetUs)
{
    const qint64 waitedUs = DateTime::now().microsecondsSinceEpoch() + arcaClockOffsetUs
                            - request.sentOnArcaClock.microsecondsSinceEpoch();
    const qint64 timeoutUs = std::chrono::duration_cast<std::chrono::microseconds>(
                                 ArcaSettings::instance().transferTimeout)
                                 .count();
    // One tolerance for each of the two moments: with a time-out of 30 s, a request counts as
    // possibly on its way until 32 s have passed.
    return waitedUs < timeoutUs + 2 * kClockToleranceUs;
}

OwnReceiptSearch unknown(const QString &failure)
{
    return {std::nullopt, false, failure};
}

} // namespace

SentCaeRequest requestToSend(const CaeAttempt &attempt)
{
    SentCaeRequest request = attempt.request;
    request.sentOnArcaClock = DateTime::now().addMicroseconds(attempt.arcaClockOffsetUs);
    // A repeat must not move the stamp forward: if the first sending at 10:00 was authorised at
    // once and the repeat went out at 10:05, a 10:05 stamp would make processedAfterSending reject
    // our own receipt.
    if (const std::optional<SentCaeRequest> earlier = unreadRequestLike(request))
        request.sentOnArcaClock = earlier->sentOnArcaClock;
    return request;
}

QCoro::Task<OwnReceiptSearch> searchOwnReceipt(ArcaIssuer issuer, SentCaeRequest request)
{
    const CaeRequestFields &f = request.fields;
    try {
        const LastNumberAnswer last = co_await queryLastNumber(f.receiptType, f.pointOfSale,
                                                               issuer);
        if (!last.result.number)
            co_return unknown(last.result.error.value_or(QString()));
        // With 57 as the last number, receipt 58 is not held. That is final only once the request
        // can no longer arrive; until then the answer stays unknown.
        if (*last.result.number < f.number) {
            if (mayStillArrive(request, last.arcaClockOffsetUs.value_or(0)))
                co_return unknown(QStringLiteral("ARCA todavía no registra el comprobante"));
            co_return OwnReceiptSearch{};
        }
        const auto receipt = co_await consultReceipt(f.receiptType, f.pointOfSale, f.number,
                                                     issuer);
        // The last number shows this one is taken, so a receipt that cannot be read leaves its
        // owner undecided.
        if (!receipt)
            co_return unknown(QStringLiteral("ARCA no devolvió el comprobante %1").arg(f.number));
        if (holdsWhatWasSent(*receipt, f) && processedAfterSending(*receipt, request))
            co_return OwnReceiptSearch{receipt, true, QString()};
        co_return OwnReceiptSearch{};
    } catch (const ArcaFailure &failure) {
        co_return unknown(failure.message());
    }
}

QCoro::Task<std::optional<AuthorisedReceipt>> findOwnReceipt(ArcaIssuer issuer,
                                                             SentCaeRequest request)
{
    co_return (co_await searchOwnReceipt(std::move(issuer), std::move(request))).receipt;
}
