/*
 * Builds the starting values of a new stock movement and the syncId of a base movement.
 */
#include "StockMovement.h"

StockMovement initStockMovement()
{
    StockMovement movement;
    movement.lastUpdated = DateTime::now();
    return movement;
}

QString stockBaseSyncId(const QString &productSyncId)
{
    return QStringLiteral("base-") + productSyncId;
}
