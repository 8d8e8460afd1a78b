/*
 * Builds one dated agenda of expected income and payments from cheques, card coupons and purchase
 * orders, then totals it. Each source appends its own entries, which are sorted by date once all
 * are in. The totals are taken from the finished entries, so they agree with what is listed.
 * Amounts are stored as the source gives them, and isIncome tells the direction.
 */
#include "CashflowProjection.h"

#include "treasury/TreasuryFigures.h"

#include <QSet>

#include <algorithm>

namespace {

void addCheque(CashflowProjection &projection, const CheckRecord &cheque)
{
    // A cheque in any other status is left out, whether it is the business's own or a third
    // party's.
    if (cheque.status != CheckStatus::InPortfolio && cheque.status != CheckStatus::Deposited)
        return;
    const QString number = cheque.bank + QStringLiteral(" N°") + cheque.checkNumber;
    if (cheque.checkType == CheckType::ThirdParty) {
        const QString where = cheque.status == CheckStatus::Deposited
                                  ? QStringLiteral("Depositado")
                                  : QStringLiteral("En Cartera");
        // A net amount, when set, replaces the face amount: a cheque of 1000 with a net of 950
        // comes in as 950. Entries are filled by position, so the values must follow the order of
        // AgendaEntry's fields.
        projection.entries.append({cheque.paymentDate, QStringLiteral("Cheque ") + number,
                                   QStringLiteral("Emisor: ") + cheque.issuerName
                                       + QStringLiteral(" (") + where + QLatin1Char(')'),
                                   amountOrZero(cheque.netAmount.value_or(cheque.amount)), true,
                                   QStringLiteral("Cheques a Cobrar")});
    } else {
        // An own cheque goes out at its face amount; its net amount is not consulted.
        projection.entries.append({cheque.paymentDate, QStringLiteral("Cheque Propio ") + number,
                                   QStringLiteral("A debitar / vencer"),
                                   amountOrZero(cheque.amount), false,
                                   QStringLiteral("Cheques Propios Emitidos")});
    }
}

void addCoupon(CashflowProjection &projection, const CardTransaction &coupon)
{
    if (coupon.status != QLatin1String("pending"))
        return;
    // The net amount is what comes in, dated by the estimated settlement. A missing authorization
    // code or terminal only changes the text, to "S/N" or "POS".
    projection.entries.append(
        {coupon.estimatedSettlementDate,
         QStringLiteral("Liquidación ") + coupon.cardBrand + QLatin1Char(' ') + coupon.cardType,
         QStringLiteral("Cupón: ") + coupon.authorizationCode.value_or(QStringLiteral("S/N"))
             + QStringLiteral(" | Terminal: ") + coupon.terminalName.value_or(QStringLiteral("POS"))
             + QStringLiteral(" (") + QString::number(couponInstallments(coupon))
             + QStringLiteral(" cuota/s)"),
         amountOrZero(coupon.netAmount), true, QStringLiteral("Liquidación Tarjetas")});
}

} // namespace

CashflowProjection buildCashflowProjection(const QList<CheckRecord> &cheques,
                                           const QList<CardTransaction> &coupons,
                                           const QList<PurchaseOrder> &dueOrders,
                                           const QList<Supplier> &owedSuppliers)
{
    CashflowProjection projection;
    for (const CheckRecord &cheque : cheques)
        addCheque(projection, cheque);
    for (const CardTransaction &coupon : coupons)
        addCoupon(projection, coupon);
    // Only the suppliers' ids are kept, as a set, so each order is checked without walking the
    // supplier list again.
    QSet<qint64> owed;
    for (const Supplier &supplier : owedSuppliers)
        owed.insert(supplier.id);
    for (const PurchaseOrder &order : dueOrders) {
        // An order without a due date has no place in a dated list. This test also has to come
        // before dueDate is dereferenced below.
        if (!order.dueDate || !owed.contains(order.supplierId))
            continue;
        // The order enters with its full total; the size of the supplier's debt does not reduce
        // it.
        projection.entries.append({*order.dueDate,
                                   QStringLiteral("Vto. Factura ") + order.invoiceNumber.value_or(QString()),
                                   QStringLiteral("Proveedor ID #") + QString::number(order.supplierId),
                                   amountOrZero(order.total), false,
                                   QStringLiteral("Facturas por Pagar")});
    }
    // Being stable, the sort keeps entries with equal dates in the order they were added: cheques,
    // then coupons, then orders.
    std::stable_sort(projection.entries.begin(), projection.entries.end(),
                     [](const AgendaEntry &a, const AgendaEntry &b) { return a.date < b.date; });
    // With 950 and 400 coming in and 1000 going out, the totals are 1350 and 1000 and the net is
    // 350.
    for (const AgendaEntry &entry : projection.entries)
        (entry.isIncome ? projection.totalIncoming : projection.totalOutgoing) += entry.amount;
    projection.net = projection.totalIncoming - projection.totalOutgoing;
    return projection;
}
