#pragma once

#include "FinanceSummaries.h"

#include "app/StateHolder.h"

#include <initializer_list>

class TreasuryState;

// A synchronous holder computed from other holders: it forgets its value whenever one of
// them changes.
template<typename T>
class DerivedState : public StateHolder<T>
{
public:
    DerivedState(std::initializer_list<StateHolderBase *> sources,
                 typename StateHolder<T>::Compute compute)
        : StateHolder<T>(std::move(compute))
    {
        for (StateHolderBase *source : sources)
            QObject::connect(source, &StateHolderBase::changed, this,
                             &StateHolderBase::invalidate);
    }
};

using CashflowProjectionState = DerivedState<CashflowProjection>;
using CardCouponSummaryState = DerivedState<CardCouponSummary>;
using ChequeSummaryState = DerivedState<ChequeSummary>;

// The finance hub's derived figures over the treasury's lists. Each reads the list its source
// holds, or an empty one while that source fails, so a figure is always available.
class FinanceHubState
{
public:
    explicit FinanceHubState(TreasuryState &treasury);
    FinanceHubState(const FinanceHubState &) = delete;
    FinanceHubState &operator=(const FinanceHubState &) = delete;

    // The installed state, else the process's own over TreasuryState::instance(), made on
    // first use.
    static FinanceHubState &instance();
    // Replaces the process state (nullptr restores the process's own). The caller keeps ownership.
    static void setInstance(FinanceHubState *state);

    TreasuryState &treasury() const { return m_treasury; }
    // The cheques, the coupons, the due orders and the suppliers owed.
    CashflowProjectionState &cashflowProjection() { return m_projection; }
    CardCouponSummaryState &cardCouponSummary() { return m_couponSummary; }
    ChequeSummaryState &chequeSummary() { return m_chequeSummary; }

private:
    TreasuryState &m_treasury;
    CashflowProjectionState m_projection;
    CardCouponSummaryState m_couponSummary;
    ChequeSummaryState m_chequeSummary;
};
