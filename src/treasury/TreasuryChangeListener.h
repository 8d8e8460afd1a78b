#pragma once

// What the finance repository tells after a commit, so that whoever keeps state over those
// records (the treasury's state) can invalidate it. The repository knows nothing more of it.
class TreasuryChangeListener
{
public:
    virtual ~TreasuryChangeListener() = default;

    // An operating expense was stored or removed.
    virtual void expensesChanged() = 0;
    virtual void cardTransactionsChanged() = 0;
    virtual void chequesChanged() = 0;
    // A supplier's balance fell by a payment that was stored.
    virtual void supplierPaid() = 0;
    // A client's balance fell by a payment record that was stored.
    virtual void clientPaid() = 0;
};
