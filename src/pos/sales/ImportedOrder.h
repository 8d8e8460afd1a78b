#pragma once

#include "app/Outcome.h"
#include "data/Sale.h"

#include <QList>
#include <QString>

#include <optional>

// An order taken in from a sales channel (the web store, a marketplace), ready to be stored as
// its sale: the sale with its lines, amounts and reference (marketplaceOrderId) already set, and
// the stock each product loses. The sale's syncId and the movements' syncIds derive from the
// reference, so one order taken in on two computers is one sale once they sync.
struct ImportedOrderRequest
{
    Sale sale;
    struct Decrease
    {
        qint64 productId = 0;
        double quantity = 0;
        QString movementSyncId;
    };
    QList<Decrease> decreases;
    QString movementReason; // e.g. "Venta tienda web"
    QString changeReason;   // announced after the commit, e.g. "venta tienda web"
};

// The syncIds of an imported order's records, UUIDs version 5 of names made from the order's
// reference (its marketplaceOrderId), the same on every computer: the sale's, the line's at
// that place (from 0), and the stock movement of the product of that syncId.
QString importedOrderSaleSyncId(const QString &reference);
QString importedOrderLineSyncId(const QString &reference, qsizetype line);
QString importedOrderMovementSyncId(const QString &reference, const QString &productSyncId);

struct ImportedSaleOutcome
{
    Outcome outcome;
    std::optional<Sale> sale;
    bool alreadyStored = false;    // a sale with that syncId or reference existed; nothing written
    bool lacksPermission = false;  // the user may not issue X receipts
};
