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

struct ImportedSaleOutcome
{
    Outcome outcome;
    std::optional<Sale> sale;
    bool alreadyStored = false;    // a sale with that syncId or reference existed; nothing written
    bool lacksPermission = false;  // the user may not issue X receipts
};
