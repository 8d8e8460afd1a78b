#pragma once

#include "data/storage/Collection.h"
#include "StockMovementStorage.h"
#include "data/storage/SyncQueries.h"

Collection<StockMovement> stockMovementCollection(Database &db);

Query<StockMovement> filterStockMovementsNotDeleted(Query<StockMovement> query);
Query<StockMovement> filterStockMovementsNotSynced(Query<StockMovement> query);
// productSyncId equals the product's syncId exactly (a movement without one never matches).
Query<StockMovement> filterStockMovementsByProduct(Query<StockMovement> query, const QString &productSyncId);
// productId equals the product's local id, whatever the movement's productSyncId.
Query<StockMovement> filterStockMovementsByProductId(Query<StockMovement> query, qint64 productId);
// Made by the receipt (sale or credit note) of that syncId.
Query<StockMovement> filterStockMovementsByOrigin(Query<StockMovement> query,
                                                  const QString &originSyncId);
// Newest date first; of one date, the later stored first.
Query<StockMovement> sortStockMovementsByDateDesc(Query<StockMovement> query);
// date between from and to, both bounds included.
Query<StockMovement> filterStockMovementsBetween(Query<StockMovement> query, DateTime from, DateTime to);
