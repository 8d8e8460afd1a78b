#pragma once

#include "data/Product.h"
#include "data/Sale.h"

#include <QList>
#include <QString>

class WriteTxn;

// Moves each line's units out of stock (a sale's positive quantities) or back in (a credit
// note's negative ones), inside the caller's write transaction: a line with a variant of a
// product sold through variants changes that variant (nothing when the product no longer
// has it) and the product holds their sum; any other line changes the product's own stock.
// Each change is recorded by recordStockMovement with the reason and the originating
// receipt's syncId. Returns the products as the lines left them, one per line whose product
// exists, in line order.
QList<Product> moveSoldUnits(WriteTxn &txn, const QList<SaleItem> &items, const QString &reason,
                             const QString &originSyncId);
