/*
 * Opens the collection of stock movements and builds the queries over it. Each function takes a
 * query by value, adds one condition or order and returns it, so calls chain by moving the query
 * along. Properties are named by text that must match the names in
 * recordDescription<StockMovement>(); renaming one there means changing it here.
 */
#include "StockMovementQueries.h"

Collection<StockMovement> stockMovementCollection(Database &db)
{
    return Collection<StockMovement>(db);
}

Query<StockMovement> filterStockMovementsNotDeleted(Query<StockMovement> query)
{
    return filterNotDeleted(std::move(query));
}

Query<StockMovement> filterStockMovementsNotSynced(Query<StockMovement> query)
{
    return filterNotSynced(std::move(query));
}

Query<StockMovement> filterStockMovementsByProduct(Query<StockMovement> query, const QString &productSyncId)
{
    query.where(QueryCondition::equal(QStringLiteral("productSyncId"), productSyncId));
    return query;
}

Query<StockMovement> filterStockMovementsByProductId(Query<StockMovement> query, qint64 productId)
{
    query.where(QueryCondition::equal(QStringLiteral("productId"), productId));
    return query;
}

Query<StockMovement> filterStockMovementsByOrigin(Query<StockMovement> query,
                                                  const QString &originSyncId)
{
    query.where(QueryCondition::equal(QStringLiteral("originSaleSyncId"), originSyncId));
    return query;
}

// A "Stock base" and the change it precedes can share a date; the id order then lists the change,
// stored second, above its base.
Query<StockMovement> sortStockMovementsByDateDesc(Query<StockMovement> query)
{
    // Movements of one write share its time: the later written comes first.
    query.orderBy(QStringLiteral("date"), SortDirection::Descending).orderBy(QStringLiteral("id"), SortDirection::Descending);
    return query;
}

Query<StockMovement> filterStockMovementsBetween(Query<StockMovement> query, DateTime from, DateTime to)
{
    query.where(QueryCondition::between(QStringLiteral("date"), from, to));
    return query;
}
