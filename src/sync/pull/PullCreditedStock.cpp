/*
 * Limits the stock a credit note's movement gives back to what the credited sale sold of the
 * product, less what movements of the sale and its credit notes stored here already gave back.
 */
#include "PullCreditedStock.h"

#include "PullApply.h"

#include "data/SaleStorage.h"
#include "data/SaleQueries.h"
#include "data/StockMovementQueries.h"

#include <algorithm>

double creditableStockChange(Database &db, qint64 productId,
                             const std::optional<QString> &originSyncId, double change)
{
    if (!(change > 0))
        return change;
    const std::optional<Sale> note = findBySyncId<Sale>(db, originSyncId);
    if (!note || !note->isCreditNote())
        return change;
    const std::optional<Sale> sale = findBySyncId<Sale>(db, note->creditedSaleSyncId);
    if (!sale)
        return change;
    double sold = 0;
    bool named = false;
    for (const SaleItem &item : sale->items) {
        if (item.productId == productId) {
            sold += item.quantity.value_or(0);
            named = true;
        }
    }
    // Without a line for the product there is no sold quantity to measure against, so the change
    // passes whole.
    if (!named)
        return change;
    QStringList origins{*sale->syncId};
    for (const Sale &other : filterCreditNotesOf(Collection<Sale>(db).query(), *sale->syncId).all())
        origins.append(*other.syncId);
    double givenBack = 0;
    for (const QString &origin : std::as_const(origins)) {
        Query<StockMovement> query = stockMovementCollection(db).query();
        query = filterStockMovementsByOrigin(
            filterStockMovementsByProductId(std::move(query), productId), origin);
        // Only increases count; the decrease of the sale itself must not offset them.
        for (const StockMovement &movement : query.all())
            givenBack += std::max(0.0, movement.quantityChange);
    }
    // With 5 sold and 3 given back, a change of 4 becomes 2; with 6 given back it becomes 0.
    return std::clamp(sold - givenBack, 0.0, change);
}
