#pragma once

#include "FinanceRepository.h"
#include "TreasuryChangeListener.h"
#include "treasury/cash/CashSessionService.h"
#include "treasury/cash/ShiftTotalsMap.h"

#include "app/StateHolder.h"

#include "data/CardTransaction.h"
#include "data/CashRegister.h"
#include "data/CheckRecord.h"
#include "data/Client.h"
#include "data/OperatingExpense.h"
#include "data/PurchaseOrder.h"
#include "data/Sale.h"
#include "data/Supplier.h"

#include <QList>

class Database;
class SalesService;
class ShellState;

// getActiveSessionSales of the cash session; recomputed whenever the session changes.
using ShiftTotals = StateHolder<ShiftTotalsMap>;
// The live sales of the open shift, newest first; empty while the cash is closed.
using ShiftSales = StateHolder<QList<Sale>>;
// Every CLOSED session, latest opened first (CashSessionService::closedSessions).
using ClosedShifts = StateHolder<QList<CashRegister>>;
// The finance hub's lists.
using ExpenseListState = StateHolder<QList<OperatingExpense>>; // date, newest first
using CardTransactionListState = StateHolder<QList<CardTransaction>>; // newest first
using ChequeListState = StateHolder<QList<CheckRecord>>; // paymentDate, latest first
using SupplierDebtsState = StateHolder<QList<Supplier>>; // owed above 0.01
using ClientDebtsState = StateHolder<QList<Client>>; // owing above 0.01
using DuePurchaseOrdersState = StateHolder<QList<PurchaseOrder>>; // with a due date

// The treasury's shared state over the shell's database: the cash session, the finance
// repository, and the holders that the drawer, the cash screen and the finance hub watch.
// Writers invalidate what they change; the shift totals and the shift's sales follow every
// change of the session, and the holders over sales follow the sales service's commits.
class TreasuryState final : private TreasuryChangeListener
{
public:
    // sales: the service whose salesChanged the holders over sales follow; none, no service.
    explicit TreasuryState(ShellState &shell, SalesService *sales = nullptr);
    ~TreasuryState() override;
    TreasuryState(const TreasuryState &) = delete;
    TreasuryState &operator=(const TreasuryState &) = delete;

    // The installed state, else the process's own over ShellState::instance() following
    // SalesService::instance(), made on first use; throws DatabaseError while the profile's
    // database is not open.
    static TreasuryState &instance();
    // Replaces the process state (nullptr restores the process's own). The caller keeps ownership.
    static void setInstance(TreasuryState *state);

    Database &database() const { return m_db; }
    CashSessionService &cashSession() { return m_cashSession; }
    // FinanceRepositoryState: the one repository every caller shares.
    FinanceRepository &financeRepository() { return m_finance; }
    ShiftTotals &shiftTotals() { return m_shiftTotals; }
    ShiftSales &shiftSales() { return m_shiftSales; }
    ClosedShifts &closedShifts() { return m_closedShifts; }
    ExpenseListState &expenses() { return m_expenses; }
    CardTransactionListState &cardTransactions() { return m_cardTransactions; }
    ChequeListState &cheques() { return m_cheques; }
    SupplierDebtsState &supplierDebts() { return m_supplierDebts; }
    ClientDebtsState &clientDebts() { return m_clientDebts; }
    DuePurchaseOrdersState &duePurchaseOrders() { return m_duePurchaseOrders; }

private:
    void expensesChanged() override;
    void cardTransactionsChanged() override;
    void chequesChanged() override;
    void supplierPaid() override;
    void clientPaid() override;

    Database &m_db;
    CashSessionService m_cashSession;
    FinanceRepository m_finance;
    ShiftTotals m_shiftTotals;
    ShiftSales m_shiftSales;
    ClosedShifts m_closedShifts;
    ExpenseListState m_expenses;
    CardTransactionListState m_cardTransactions;
    ChequeListState m_cheques;
    SupplierDebtsState m_supplierDebts;
    ClientDebtsState m_clientDebts;
    DuePurchaseOrdersState m_duePurchaseOrders;
};

// After a write of the cash views: the totals, the shift's sales and the session.
void refreshCashViews(TreasuryState &state);
// After a write of the finance hub: its lists, the session and the totals.
void refreshFinanceHub(TreasuryState &state);
