/*
 * Tallies cheques per status in one pass: statusSum picks the bucket by reference, so the
 * increments land in the returned summary.
 */
#include "ChequeSummary.h"

#include "TreasuryFigures.h"

namespace {

ChequeStatusSum &statusSum(ChequeSummary &summary, CheckStatus status)
{
    switch (status) {
    case CheckStatus::InPortfolio:
        return summary.inPortfolio;
    case CheckStatus::Deposited:
        return summary.deposited;
    case CheckStatus::Cleared:
        return summary.cleared;
    case CheckStatus::TransferredToSupplier:
        return summary.transferredToSupplier;
    case CheckStatus::Bounced:
        break;
    }
    // Bounced breaks out of the switch to here, so the function has a return on every path.
    return summary.bounced;
}

} // namespace

ChequeSummary summarizeCheques(const QList<CheckRecord> &cheques)
{
    ChequeSummary summary;
    for (const CheckRecord &cheque : cheques) {
        ChequeStatusSum &sum = statusSum(summary, cheque.status);
        ++sum.count;
        sum.amount += amountOrZero(cheque.amount);
    }
    return summary;
}
