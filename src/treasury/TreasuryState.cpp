#include "TreasuryState.h"

#include "ShiftTotalsRules.h"
#include "ShiftWindow.h"

#include "app/ShellState.h"

#include "data/CardTransactionQueries.h"
#include "data/CashRegisterQueries.h"
#include "data/CheckRecordQueries.h"
#include "data/ClientQueries.h"
#include "data/OperatingExpenseQueries.h"
#include "data/PurchaseOrderQueries.h"
#include "data/SaleQueries.h"
#include "data/SupplierQueries.h"

#include <algorithm>

namespace {

QList<Sale> liveShiftSales(Database &db)
{
    const std::optional<CashRegister> session = findOpenSession(db);
    if (!session)
        return {};
    const DateTime start = sessionWindowStart(db, *session, DateTime::now());
    QList<Sale> sales
        = sortSalesByDateDesc(filterSalesAfter(saleCollection(db).query(), start, true)).all();
    sales.removeIf([](const Sale &sale) { return sale.isDeleted; });
    return sales;
}

// Partners whose balance is above 0.01, as the query gave them (largest first).
template<typename Partner>
QList<Partner> owingAboveOneCent(QList<Partner> partners)
{
    partners.removeIf([](const Partner &partner) { return amountCents(partner.balance) <= 1; });
    return partners;
}

} // namespace

TreasuryState::TreasuryState(ShellState &shell)
    : m_db(shell.database()),
      m_cashSession(m_db, shell),
      m_finance(m_db),
      m_shiftTotals([this] { return m_cashSession.getActiveSessionSales(); }),
      m_shiftSales([this] { return liveShiftSales(m_db); }),
      m_closedShifts([this] {
          return sortCashRegistersByOpenedDesc(
                     filterCashRegistersByStatus(cashRegisterCollection(m_db).query(),
                                                 QStringLiteral("CLOSED")))
              .all();
      }),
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
          return owingAboveOneCent(
              sortSuppliersByBalanceDesc(supplierCollection(m_db).query()).all());
      }),
      m_clientDebts([this] {
          return owingAboveOneCent(sortClientsByBalanceDesc(clientCollection(m_db).query()).all());
      }),
      m_duePurchaseOrders([this] {
          return sortPurchaseOrdersByDueDate(
                     filterPurchaseOrdersWithDueDate(purchaseOrderCollection(m_db).query()))
              .all();
      })
{
    QObject::connect(&m_cashSession, &StateHolderBase::changed, &m_shiftTotals,
                     &StateHolderBase::invalidate);
}

TreasuryState::~TreasuryState() = default;

void refreshCashViews(TreasuryState &state)
{
    state.shiftTotals().invalidate();
    state.shiftSales().invalidate();
    state.cashSession().invalidate();
}

void refreshFinanceHub(TreasuryState &state)
{
    for (StateHolderBase *holder : std::initializer_list<StateHolderBase *>{
             &state.cheques(), &state.cardTransactions(), &state.clientDebts(),
             &state.supplierDebts(), &state.duePurchaseOrders(), &state.expenses(),
             &state.cashSession(), &state.shiftTotals()})
        holder->invalidate();
}
