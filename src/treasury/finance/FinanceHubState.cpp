/*
 * Keeps the finance hub's projection and summaries as values computed from the treasury's lists. A
 * change in a source makes the dependent figure forget its value, and its function then reads the
 * lists afresh.
 */
#include "FinanceHubState.h"

#include "CardCouponSummary.h"
#include "CashflowProjection.h"
#include "ChequeSummary.h"
#include "treasury/TreasuryState.h"

#include "data/ProcessInstance.h"

namespace {

ProcessInstance<FinanceHubState> installedState;

// The source's list, or none while it fails.
template<typename T>
QList<T> listOrEmpty(StateHolder<QList<T>> &source)
{
    try {
        return source.value();
    } catch (const DatabaseError &) {
        return {};
    }
}

} // namespace

// Each figure names its sources twice, in the list it listens to and in the function that reads
// them. Both must match, or a change in a list would leave an old figure standing. The functions
// hold the treasury by reference, so it must outlive this state.
FinanceHubState::FinanceHubState(TreasuryState &treasury)
    : m_treasury(treasury),
      m_projection({&treasury.cheques(), &treasury.cardTransactions(),
                    &treasury.duePurchaseOrders(), &treasury.supplierDebts()},
                   [&treasury] {
                       return buildCashflowProjection(listOrEmpty(treasury.cheques()),
                                                      listOrEmpty(treasury.cardTransactions()),
                                                      listOrEmpty(treasury.duePurchaseOrders()),
                                                      listOrEmpty(treasury.supplierDebts()));
                   }),
      m_couponSummary({&treasury.cardTransactions()},
                      [&treasury] {
                          return summarizeCardCoupons(listOrEmpty(treasury.cardTransactions()));
                      }),
      m_chequeSummary({&treasury.cheques()},
                      [&treasury] { return summarizeCheques(listOrEmpty(treasury.cheques())); })
{
}

FinanceHubState &FinanceHubState::instance()
{
    // The state cannot be copied, so the function returns it as a temporary, built directly in
    // place.
    return installedState.installedOr([] { return FinanceHubState(TreasuryState::instance()); });
}

void FinanceHubState::setInstance(FinanceHubState *state)
{
    installedState.setInstance(state);
}
