/*
 * Adds up a shift's money in whole cents and turns it into amounts only when the map is filled.
 * Sales, client payments, drawer expenses and supplier payments are each read from the database
 * from windowStart on, filtered by the shared counting rules and summed. With a session the sums
 * combine into the expected cash; without one only the sales are read, and only cash keeps a
 * method of its own. The order of entries in the returned lists is the order in which the figures
 * are listed.
 */
#include "ShiftTotalsComputation.h"

#include "DeliveryCollection.h"
#include "ShiftTotalsRules.h"

#include "data/OperatingExpenseQueries.h"
#include "data/PaymentRecordQueries.h"
#include "data/SaleQueries.h"
#include "data/SupplierPaymentQueries.h"

#include <QHash>

#include <algorithm>

namespace {

// Both kinds of client payment come from here: records with a saleId are delivery collections,
// read by sumSales, and those without one are account payments, read by sumDebtCollections. The
// two tests must stay opposite, or a payment would count twice or not at all.
QList<PaymentRecord> windowPayments(Database &db, DateTime windowStart)
{
    return onlyPaymentRecordDrawerProperties(
               filterPaymentRecordsAfter(paymentRecordCollection(db).query(), windowStart))
        .all();
}

struct SaleSums
{
    QHash<QString, qint64> byMethod;
    qint64 total = 0;

    // The total takes the full sale and the method only what it took in: a sale of 100 with 30 in
    // vouchers adds 10000 cents to the total and 7000 to its method. A method with an empty key
    // still reaches the total.
    void add(const QString &method, bool withSession, qint64 total, qint64 methodPart)
    {
        this->total += total;
        const QString key = paymentMethodKey(method, withSession);
        if (!key.isEmpty())
            byMethod[key] += methodPart;
    }
};

// The sales by their dates, then the money collected on delivery by the collections' dates,
// so a cash-on-delivery sale counts once, in the shift that took its money.
SaleSums sumSales(Database &db, DateTime windowStart, bool withSession)
{
    SaleSums sums;
    const QList<Sale> sales
        = onlySaleTotalsProperties(filterSalesAfter(saleCollection(db).query(), windowStart, true))
              .all();
    for (const Sale &sale : sales) {
        // A cash-on-delivery sale with a recorded collection is left to the loop below, which adds
        // it only if that collection falls in the window. The test of isCashOnDelivery comes
        // first, so other sales cost no lookup.
        if (!saleCounts(sale) || (sale.isCashOnDelivery && hasDeliveryCollection(db, sale.id)))
            continue;
        sums.add(sale.paymentMethod, withSession, amountCents(sale.total),
                 saleMethodPartCents(sale));
    }
    for (const PaymentRecord &collection : windowPayments(db, windowStart)) {
        if (collection.saleId && !collection.isDeleted) {
            const qint64 cents = amountCents(collection.amount);
            // The collected amount goes whole to both sums, with no voucher share taken off. A
            // record without a method becomes an empty text, which counts as cash.
            sums.add(collection.paymentMethod.value_or(QString()), withSession, cents, cents);
        }
    }
    return sums;
}

qint64 sumDebtCollections(Database &db, DateTime windowStart)
{
    qint64 sum = 0;
    for (const PaymentRecord &payment : windowPayments(db, windowStart)) {
        if (!payment.saleId && !payment.isDeleted
            && accountPaymentMovesDrawer(payment.paymentMethod))
            sum += amountCents(payment.amount);
    }
    return sum;
}

struct DrawerSums
{
    qint64 expenses = 0;
    qint64 withdrawals = 0;
};

DrawerSums sumDrawerMovements(Database &db, DateTime windowStart)
{
    DrawerSums sums;
    for (const OperatingExpense &expense :
         onlyExpenseDrawerProperties(
             filterExpensesAfter(operatingExpenseCollection(db).query(), windowStart))
             .all()) {
        // Each expense that counts lands in exactly one of the two sums, so adding them gives the
        // drawer's outflow without counting anything twice.
        if (!expenseCountsAgainstDrawer(expense))
            continue;
        (isDrawerWithdrawal(expense.category) ? sums.withdrawals : sums.expenses)
            += amountCents(expense.amount);
    }
    return sums;
}

qint64 sumSupplierPayments(Database &db, DateTime windowStart)
{
    qint64 sum = 0;
    for (const SupplierPayment &payment :
         onlySupplierPaymentDrawerProperties(
             filterSupplierPaymentsAfter(supplierPaymentCollection(db).query(), windowStart))
             .all()) {
        if (accountPaymentMovesDrawer(payment.paymentMethod))
            sum += amountCents(payment.amount);
    }
    return sum;
}

ShiftTotalsMap openShiftTotals(Database &db, const CashRegister &session, DateTime windowStart)
{
    const SaleSums sales = sumSales(db, windowStart, true);
    const qint64 collections = sumDebtCollections(db, windowStart);
    const DrawerSums drawer = sumDrawerMovements(db, windowStart);
    const qint64 suppliers = sumSupplierPayments(db, windowStart);
    // value() gives 0 for a method without sales, so no key has to be present in the hash.
    const qint64 cash = sales.byMethod.value(kShiftCash);
    // An opening amount of 1000, cash sales of 500 and debts collected of 200, less expenses of
    // 100, withdrawals of 300 and suppliers of 50, give 1250. Cards, transfers, cheques and
    // current account stay out because they put no cash in the drawer.
    const qint64 expected = amountCents(session.initialAmount) + cash + collections
        - drawer.expenses - drawer.withdrawals - suppliers;
    const auto entry = [](const QString &key, qint64 cents) {
        return ShiftTotalsEntry{key, centsAmount(cents)};
    };
    // The outflow entry repeats expenses plus withdrawals, so it must not be added to them again;
    // supplier payments are not part of it. The limit at 0 applies to the expected cash alone, and
    // the other entries keep their sign.
    return {{
        entry(kShiftCash, cash),
        entry(kShiftDebitCard, sales.byMethod.value(kShiftDebitCard)),
        entry(kShiftCreditCard, sales.byMethod.value(kShiftCreditCard)),
        entry(kShiftTransfer, sales.byMethod.value(kShiftTransfer)),
        entry(kShiftCheques, sales.byMethod.value(kShiftCheques)),
        entry(kShiftCurrentAccount, sales.byMethod.value(kShiftCurrentAccount)),
        entry(kShiftDebtCollections, collections),
        entry(kShiftDrawerExpenses, drawer.expenses),
        entry(kShiftDrawerWithdrawals, drawer.withdrawals),
        entry(kShiftDrawerOutflows, drawer.expenses + drawer.withdrawals),
        entry(kShiftSupplierPayments, suppliers),
        entry(kShiftTotalSales, sales.total),
        entry(kShiftExpectedCash, std::max<qint64>(0, expected)),
        entry(kShiftEarlierSales, 0),
    }};
}

ShiftTotalsMap closedShiftTotals(Database &db, DateTime windowStart)
{
    // Without a session a card sale has no key but still enters the total: 300 in cash and 200 by
    // card give cash 300 and total sales 500.
    const SaleSums sales = sumSales(db, windowStart, false);
    const double cash = centsAmount(sales.byMethod.value(kShiftCash));
    // The same cash stands under three keys, as sales, as expected cash and as earlier sales.
    // Withdrawals and total outflows have no entry here, so find() returns nothing for them while
    // amount() gives 0.
    return {{
        {kShiftCash, cash},
        {kShiftDebitCard, 0},
        {kShiftCreditCard, 0},
        {kShiftTransfer, 0},
        {kShiftCheques, 0},
        {kShiftCurrentAccount, 0},
        {kShiftDebtCollections, 0},
        {kShiftDrawerExpenses, 0},
        {kShiftSupplierPayments, 0},
        {kShiftTotalSales, centsAmount(sales.total)},
        {kShiftExpectedCash, cash},
        {kShiftEarlierSales, cash},
    }};
}

} // namespace

ShiftTotalsMap computeShiftTotals(Database &db, const std::optional<CashRegister> &session,
                                  DateTime windowStart)
{
    return session ? openShiftTotals(db, *session, windowStart)
                   : closedShiftTotals(db, windowStart);
}
