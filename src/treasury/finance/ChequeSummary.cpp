/*
 * Counts cheques and adds their amounts by status, with chequeStatusSum choosing the figures that
 * both the summary and its readers use.
 */
#include "ChequeSummary.h"

#include "treasury/TreasuryFigures.h"

ChequeStatusSum &chequeStatusSum(ChequeSummary &summary, CheckStatus status)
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
    case CheckStatus::ReturnedToClient:
        return summary.returnedToClient;
    // Bounced shares the final return, so every path yields a reference.
    case CheckStatus::Bounced:
        break;
    }
    return summary.bounced;
}

const ChequeStatusSum &chequeStatusSum(const ChequeSummary &summary, CheckStatus status)
{
    // The cast only reuses the switch above, which writes nothing, and the result is const again
    // for the caller.
    return chequeStatusSum(const_cast<ChequeSummary &>(summary), status);
}

ChequeSummary summarizeCheques(const QList<CheckRecord> &cheques)
{
    ChequeSummary summary;
    for (const CheckRecord &cheque : cheques) {
        // Kept as a reference: a copy would lose the additions.
        ChequeStatusSum &sum = chequeStatusSum(summary, cheque.status);
        ++sum.count;
        sum.amount += amountOrZero(cheque.amount);
    }
    return summary;
}
