/*
 * Ties the cash session, the finance repository and the list holders to one database and decides
 * which holders are reread after which write. Each holder is given a loader that queries the
 * database, and invalidation makes it stale. The invalidations come from three sides: the
 * session's changed signal, the sales service's salesChanged, and the listener callbacks that the
 * finance repository is handed through this object. The shift totals, shift sales and closed
 * shifts hang on the session, so refreshing the session refreshes those three as well.
 */
#include "TreasuryState.h"

#include "treasury/cash/ShiftTotalsRules.h"
#include "treasury/cash/ShiftWindow.h"

#include "app/ShellState.h"
#include "pos/sales/SalesService.h"

#include "data/CardTransactionQueries.h"
#include "data/CashRegisterQueries.h"
#include "data/CheckRecordQueries.h"
#include "data/ClientQueries.h"
#include "data/OperatingExpenseQueries.h"
#include "data/ProcessInstance.h"
#include "data/PurchaseOrderQueries.h"
#include "data/SaleQueries.h"
#include "data/SupplierQueries.h"

#include <algorithm>

namespace {

ProcessInstance<TreasuryState> installedState;

QList<Sale> liveShiftSales(Database &db)
{
    // Asks the database and not the session holder, so the list does not depend on when the holder
    // last checked.
    const std::optional<CashRegister> session = findOpenSession(db);
    if (!session)
        return {};
    const DateTime start = sessionWindowStart(db, *session, DateTime::now());
    QList<Sale> sales
        = sortSalesByDateDesc(filterSalesAfter(saleCollection(db).query(), start, true)).all();
    // Deleted sales are dropped after the query, in memory; removeIf keeps the newest-first order
    // of the rest.
    sales.removeIf([](const Sale &sale) { return sale.isDeleted; });
    return sales;
}

// A current account is listed as owing above one cent.
constexpr double kOwedThreshold = 0.01;

} // namespace

// The repository receives this object before the holders below it are constructed, so no listener
// callback may arrive until the constructor ends. The loaders capture this, which ties them to the
// object's address: the state must not be copied or moved.
TreasuryState::TreasuryState(ShellState &shell, SalesService *sales)
    : m_db(shell.database()),
      m_cashSession(m_db, shell),
      m_finance(m_db, *this),
      m_shiftTotals([this] { return m_cashSession.getActiveSessionSales(); }),
      m_shiftSales([this] { return liveShiftSales(m_db); }),
      m_closedShifts([this] { return m_cashSession.closedSessions(); }),
      m_expenses([this] {
          return sortExpensesByDateDesc(operatingExpenseCollection(m_db).query()).all();
      }),
      m_cardTransactions([this] {
          return sortCardTransactionsByDateDesc(cardTransactionCollection(m_db).query()).all();
      }),
      m_cheques([this] {
          return sortChecksByPaymentDateDesc(checkRecordCollection(m_db).query()).all();
      }),
      m_supplierDebts([this] {
          return sortSuppliersByBalanceDesc(
                     filterSuppliersOwedAbove(supplierCollection(m_db).query(), kOwedThreshold))
              .all();
      }),
      m_clientDebts([this] {
          return sortClientsByBalanceDesc(
                     filterClientsOwingAbove(clientCollection(m_db).query(), kOwedThreshold))
              .all();
      }),
      m_duePurchaseOrders([this] {
          return sortPurchaseOrdersByDueDate(
                     filterPurchaseOrdersWithDueDate(purchaseOrderCollection(m_db).query()))
              .all();
      })
{
    // Every check of the session (an opening, a close, a repair) moves the shift's figures,
    // its sales and the closed sessions.
    for (StateHolderBase *follower :
         std::initializer_list<StateHolderBase *>{&m_shiftTotals, &m_shiftSales, &m_closedShifts})
        QObject::connect(&m_cashSession, &StateHolderBase::changed, follower,
                         &StateHolderBase::invalidate);
    // Whether the closed sessions may be read follows the logged-in user.
    QObject::connect(&shell.permissions(), &StateHolderBase::changed, &m_closedShifts,
                     &StateHolderBase::invalidate);
    // A drawer movement is stored as an operating expense, so it goes through the same path as an
    // expense written by the repository.
    QObject::connect(&m_cashSession, &CashSessionService::drawerMovementsChanged, &m_expenses,
                     [this] { expensesChanged(); });
    if (sales) {
        // A sale, a credit note or a return moves the shift's money, a cheque or coupon taken
        // in payment, and a current account's balance.
        QObject::connect(sales, &SalesService::salesChanged, &m_shiftTotals, [this] {
            // Expenses, supplier debts and purchase orders are left out, since a sale does not
            // write them.
            for (StateHolderBase *holder :
                 std::initializer_list<StateHolderBase *>{&m_shiftTotals, &m_shiftSales, &m_cheques,
                                                          &m_cardTransactions, &m_clientDebts})
                holder->invalidate();
        });
    }
}

TreasuryState::~TreasuryState() = default;

// An expense can be paid out of the cash register, so the totals are reread along with the list.
void TreasuryState::expensesChanged()
{
    m_expenses.invalidate();
    m_shiftTotals.invalidate();
}

void TreasuryState::cardTransactionsChanged()
{
    m_cardTransactions.invalidate();
}

void TreasuryState::chequesChanged()
{
    m_cheques.invalidate();
}

// A payment lowers the debt and may take money from the shift; the other lists wait for their own
// callbacks.
void TreasuryState::supplierPaid()
{
    m_supplierDebts.invalidate();
    m_shiftTotals.invalidate();
}

void TreasuryState::clientPaid()
{
    m_clientDebts.invalidate();
    m_shiftTotals.invalidate();
}

TreasuryState &TreasuryState::instance()
{
    // The state can be neither copied nor moved, so the factory returns a temporary that is built
    // directly in its destination.
    return installedState.installedOr(
        [] { return TreasuryState(ShellState::instance(), &SalesService::instance()); });
}

void TreasuryState::setInstance(TreasuryState *state)
{
    installedState.setInstance(state);
}

// For the session, invalidating means running checkCurrentStatus at once: it reads the database,
// may close surplus open sessions, and emits changed even when it fails.
void refreshCashViews(TreasuryState &state)
{
    // The shift's totals and sales follow the session's new check.
    state.cashSession().invalidate();
}

void refreshFinanceHub(TreasuryState &state)
{
    // The shift sales and closed shifts are not named because the session's changed signal already
    // invalidates them.
    for (StateHolderBase *holder : std::initializer_list<StateHolderBase *>{
             &state.cheques(), &state.cardTransactions(), &state.clientDebts(),
             &state.supplierDebts(), &state.duePurchaseOrders(), &state.expenses(),
             &state.cashSession(), &state.shiftTotals()})
        holder->invalidate();
}
