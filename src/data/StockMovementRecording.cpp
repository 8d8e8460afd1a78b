/*
 * Stores the movements that explain a change of a product's stock, inside the caller's
 * transaction. recordStockMovement() stores the product and passes on to
 * recordStockChangeMovements(), which first lets recordStockBase() add the starting stock when no
 * movement names the product, then stores the change. ProductsWithMovements answers that question
 * from memory when a caller supplies it.
 */
#include "StockMovementRecording.h"

#include "NewSyncId.h"
#include "ProductQueries.h"
#include "StockMovementQueries.h"

namespace {

StockMovement movementOf(const Product &product, double change, double resultingStock,
                         const QString &description, DateTime now)
{
    StockMovement movement = initStockMovement();
    movement.productId = product.id;
    movement.productSyncId = product.syncId;
    movement.productName = product.name;
    movement.quantityChange = change;
    movement.resultingStock = resultingStock;
    movement.description = description;
    movement.date = now;
    movement.lastUpdated = now;
    return movement;
}

// Whether a stored movement already names the product, by its syncId (from any computer,
// soft-deleted ones included) or by its local id (the product editor's movements carry no
// productSyncId).
bool hasMovements(Database &db, const Product &product)
{
    // product.syncId must hold a value, which recordStockBase() checks first. orElse() joins the
    // two conditions as alternatives, so one match of either kind is enough.
    Query<StockMovement> query = stockMovementCollection(db).query();
    query = filterStockMovementsByProduct(std::move(query), *product.syncId);
    query.orElse();
    query = filterStockMovementsByProductId(std::move(query), product.id);
    return query.first().has_value();
}

} // namespace

ProductsWithMovements::ProductsWithMovements(Database &db)
{
    const Query<StockMovement> movements = stockMovementCollection(db).query();
    for (const QVariant &syncId : movements.distinctValues(QStringLiteral("productSyncId")))
        m_syncIds.insert(syncId.toString());
    for (const QVariant &id : movements.distinctValues(QStringLiteral("productId")))
        m_ids.insert(id.toLongLong());
}

bool ProductsWithMovements::contains(const Product &product) const
{
    // Either name is enough: a movement may carry the product's local id without its syncId, or
    // the syncId with another id.
    return m_ids.contains(product.id) || (product.syncId && m_syncIds.contains(*product.syncId));
}

void ProductsWithMovements::add(const Product &product)
{
    // A stored product has its id, which contains() asks first; no other product holds its
    // syncId.
    m_ids.insert(product.id);
}

void recordStockMovement(WriteTxn &txn, double change, const QString &reason, Product &product,
                         const StockMovementOrigin &origin, ProductsWithMovements *known)
{
    if (change == 0)
        return;
    Database &db = txn.database();
    const DateTime now = DateTime::now();

    // The product is stored before its movements because they copy its id, which a new product
    // gets only from put().
    product.isSynced = false;
    product.lastUpdated = now;
    productCollection(db).put(txn, product);
    recordStockChangeMovements(txn, change, reason, product, now, origin, known);
}

void recordStockChangeMovements(WriteTxn &txn, double change, const QString &reason,
                                const Product &product, DateTime at,
                                const StockMovementOrigin &origin, ProductsWithMovements *known)
{
    if (change == 0)
        return;
    // product.stock already includes the change, so subtracting gives the stock before it. With
    // stock 7 after a change of -3, the base is 7 - (-3) = 10; the movements 10 and -3 then add up
    // to 7.
    recordStockBase(txn, product, product.stock - change, at, known);
    StockMovement movement = movementOf(product, change, product.stock, reason, at);
    movement.syncId = origin.movementSyncId ? *origin.movementSyncId : newSyncId();
    movement.originSaleSyncId = origin.originSaleSyncId;
    movement.variantSku = origin.variantSku;
    stockMovementCollection(txn.database()).put(txn, movement);
    // Added only after the base was considered; earlier, contains() would answer yes and the base
    // would be skipped.
    if (known)
        known->add(product);
}

void recordStockBase(WriteTxn &txn, const Product &product, double stockBefore, DateTime at,
                     ProductsWithMovements *known)
{
    // An empty syncId is refused like a missing one, as every such product would get the same base
    // syncId, "base-".
    if (stockBefore == 0 || !product.syncId || product.syncId->isEmpty())
        return;
    Database &db = txn.database();
    if (known ? known->contains(product) : hasMovements(db, product))
        return;
    // The base's change equals its resulting stock, as if counted up from 0.
    StockMovement base = movementOf(product, stockBefore, stockBefore, QStringLiteral("Stock base"),
                                    at);
    // Derived from the product rather than new, so any computer that records this product's base
    // gives it the same syncId.
    base.syncId = stockBaseSyncId(*product.syncId);
    stockMovementCollection(db).put(txn, base);
}
