/*
 * Takes back units of a sale and turns what was paid for them into credit. returnUnits checks the
 * permission, then does everything in one transaction: it validates the lines, moves the stock,
 * stores the sale, lowers the client's account and issues a voucher for the rest. A refusal is
 * thrown out of the transaction and comes back as a failed outcome. Listeners are told only after
 * the transaction has ended.
 */
#include "ExchangeService.h"

#include "pos/sales/CreditNote.h"
#include "pos/sales/SaleRequest.h"
#include "pos/sales/SalesService.h"
#include "pos/sales/StockReturn.h"
#include "pos/sales/VoucherIssuing.h"

#include "app/LocalChangeNotifier.h"
#include "app/ShellState.h"
#include "app/SyncRequests.h"
#include "catalog/CatalogState.h"
#include "data/AppDatabase.h"
#include "data/BalanceAdjustmentRecording.h"
#include "data/ClientQueries.h"
#include "data/Money.h"
#include "data/SaleQueries.h"

#include <cmath>

namespace {

// Why a return is refused inside its transaction, which then writes nothing.
class ReturnRefusal : public MessageError
{
public:
    using MessageError::MessageError;
};

// Absorbs rounding of fractional units: 0.3 less 0.1 is slightly under 0.2 in a double, so
// returning the last 0.2 would otherwise be refused.
constexpr double kTolerance = 1e-9;

double returnedOf(const SaleItem &item)
{
    // NaN counts as nothing returned; left as it is, it would spread through the sums and make the
    // comparisons false.
    return std::isnan(item.returnedQuantity) ? 0 : item.returnedQuantity;
}

// Lowers the balance of a current-account sale's client by the credit's share not paid with
// vouchers, below 0 when the client had paid (the client's credit); the change travels to
// the other computers as an adjustment. Returns how much it lowered.
double lowerAccount(WriteTxn &txn, const Sale &sale, double credit)
{
    // The negated comparison turns away a NaN total as well as zero and negative ones.
    if (sale.paymentMethod != currentAccountMethod() || !sale.clientId || !(sale.total > 0))
        return 0;
    std::optional<Client> client = clientCollection(txn.database()).get(*sale.clientId);
    // On a sale of 1000 with 200 paid in vouchers, a credit of 500 has a voucher share of 500 ×
    // 200 ÷ 1000 = 100, so the account is lowered by 400.
    const double share = roundHalfAwayFromZero(credit - voucherShareOfRefund(sale, credit));
    if (!client || !(share > 0))
        return 0;
    addToBalanceWithAdjustment(txn, *client, -share);
    return share;
}

} // namespace

double returnableUnits(const SaleItem &item)
{
    // Never below 0, even when more was recorded as returned than the line holds.
    return std::max(0.0, item.quantity.value_or(0) - returnedOf(item));
}

double paidPerUnit(const SaleItem &item)
{
    const double quantity = item.quantity.value_or(1);
    if (quantity == 0)
        return 0;
    // A subtotal of 300 with a discount of 30 on 3 units gives 90 per unit. The zero quantity
    // handled above would otherwise divide by zero.
    return (item.subtotal.value_or(0) - item.discountAmount.value_or(0)) / quantity;
}

ExchangeService::ExchangeService(Database &db, PermissionTest hasPermission,
                                 SalesChanged salesChanged, ProductsChanged productsChanged)
    : m_db(db),
      m_hasPermission(std::move(hasPermission)),
      m_salesChanged(std::move(salesChanged)),
      m_productsChanged(std::move(productsChanged))
{
}

ExchangeService &ExchangeService::instance()
{
    // Built on the first call and kept for the life of the process. The lambdas look up the sales
    // service and the catalogue only when a return reports its changes.
    static ExchangeService processService(
        appDatabase(), &hasPermission,
        [](const QList<qint64> &ids) { Q_EMIT SalesService::instance().salesChanged(ids); },
        [](const QList<qint64> &ids) {
            CatalogState::instance().liveProducts().refreshProducts(ids);
        });
    return processService;
}

ReturnResult ExchangeService::returnUnits(qint64 saleId, const QMap<int, double> &units)
{
    ReturnResult result;
    if (!m_hasPermission(QStringLiteral("pos.refund"))) {
        result.outcome = Outcome::failure(
            QStringLiteral("Tu usuario no tiene permiso para emitir devoluciones."));
        return result;
    }
    // Declared outside the transaction because it is filled inside and read after it.
    QList<qint64> moved; // the products whose stock the return changed
    try {
        m_db.write([&](WriteTxn &txn) {
            const Collection<Sale> sales = saleCollection(m_db);
            std::optional<Sale> sale = sales.get(saleId);
            // The sale is checked as it is stored now, not as a screen may still show it, so a
            // deletion or a return made meanwhile is noticed.
            if (!sale || sale->isDeleted)
                throw ReturnRefusal(QStringLiteral("La venta ya no existe."));
            if (sale->isCreditNote() || sale->isReturned)
                throw ReturnRefusal(QStringLiteral("Esta venta ya fue devuelta o anulada."));
            QList<SaleItem> comingBack;
            double credit = 0;
            for (auto it = units.begin(); it != units.end(); ++it) {
                // Zero, negative and NaN entries are passed over, so a map may list lines from
                // which nothing comes back.
                if (!(it.value() > 0))
                    continue;
                if (it.key() < 0 || it.key() >= sale->items.size())
                    throw ReturnRefusal(QStringLiteral("La venta no tiene esa línea."));
                // A reference into the sale, so the returnedQuantity raised below is stored with
                // it.
                SaleItem &item = sale->items[it.key()];
                if (it.value() > returnableUnits(item) + kTolerance)
                    throw ReturnRefusal(
                        QStringLiteral("Ya se devolvieron unidades de \"%1\": quedan %2.")
                            .arg(item.productName.value_or(QString()))
                            .arg(returnableUnits(item)));
                // A copy of the line with a negative quantity: the sign makes moveSoldUnits put
                // the units back instead of taking them out.
                SaleItem back = item;
                back.quantity = -it.value();
                comingBack.append(back);
                // The credit is summed unrounded and rounded once at the end, so rounding does not
                // build up from line to line.
                credit += it.value() * paidPerUnit(item);
                item.returnedQuantity = returnedOf(item) + it.value();
            }
            // Checked after the loop, so a map holding only zeros is refused like an empty one.
            if (comingBack.isEmpty())
                throw ReturnRefusal(
                    QStringLiteral("Debés seleccionar al menos un artículo para devolver."));
            // Two lines can move the same product, so each id is kept once.
            for (const Product &product : moveSoldUnits(
                     txn, comingBack, QStringLiteral("Devolución Venta #%1").arg(sale->id),
                     sale->syncId.value_or(QString())))
                if (!moved.contains(product.id))
                    moved.append(product.id);
            // Counts earlier returns too: a line of 3 with 1 returned before and 2 now is
            // complete. The sale is returned only when this holds for its every line.
            sale->isReturned =
                std::all_of(sale->items.cbegin(), sale->items.cend(), [](const SaleItem &item) {
                    return returnedOf(item) + kTolerance >= item.quantity.value_or(0);
                });
            sale->hasPartialReturn = true;
            sale->isSynced = false;
            sale->lastUpdated = DateTime::now();
            sales.put(txn, *sale);
            result.credit = roundHalfAwayFromZero(credit);
            result.accountCredit = lowerAccount(txn, *sale, result.credit);
            // With a credit of 500 and 400 taken by the account, the voucher is for 100. When the
            // account takes nothing, the voucher covers the whole credit.
            const double rest = roundHalfAwayFromZero(result.credit - result.accountCredit);
            if (rest > 0)
                result.voucher = issueVoucher(txn, rest, sale->id, sale->clientId,
                                              sale->clientName);
            result.sale = *sale;
        });
    } catch (const ReturnRefusal &refusal) {
        // Only refusals become an outcome; other exceptions pass to the caller. Each refusal is
        // thrown before the amounts are set, so the result still has zero credit and no voucher.
        result.outcome = Outcome::failure(refusal.message());
        return result;
    }
    result.outcome = Outcome::success();
    if (result.voucher)
        requestSync(QStringLiteral("vale emitido"));
    notifyLocalChange(QStringLiteral("ajuste de stock"));
    // Both callbacks may be empty, as the constructor's defaults leave them, and calling an empty
    // std::function throws.
    if (m_salesChanged)
        m_salesChanged({saleId});
    if (m_productsChanged && !moved.isEmpty())
        m_productsChanged(moved);
    return result;
}
