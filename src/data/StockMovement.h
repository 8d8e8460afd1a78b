#pragma once

#include "data/storage/DateTime.h"
#include "RecordConventions.h"

#include <QString>

#include <optional>

// One signed change of one product's stock (or of one of its variants), with the stock that
// resulted. Member defaults are the values a stored record reads back when a property is
// missing; initStockMovement() gives the values of a new movement.
struct StockMovement
{
    qint64 id = kAutoId;
    DateTime date;
    QString description; // the reason, e.g. "Venta"
    bool isDeleted = false;
    bool isSynced = false;
    DateTime lastUpdated;
    std::optional<QString> originSaleSyncId;
    qint64 productId = kAbsentInteger;
    QString productName;
    std::optional<QString> productSyncId;
    double quantityChange = kAbsentReal;
    double resultingStock = kAbsentReal;
    std::optional<QString> sourceMachineId; // absent for movements recorded on this computer
    std::optional<QString> syncId;
    std::optional<QString> variantSku;
};

// A new movement: automatic id, not synced, not deleted, lastUpdated now. The creator sets
// date, description, productId, productName, quantityChange and resultingStock.
StockMovement initStockMovement();

// The syncId of a product's "Stock base" movement: "base-" followed by the product's syncId.
QString stockBaseSyncId(const QString &productSyncId);
