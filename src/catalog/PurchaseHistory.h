#pragma once

#include "data/PurchaseOrder.h"

#include <QList>
#include <QString>

class Database;

// The purchases from suppliers with a line of the product, newest first; an order holding
// the product twice comes once.
QList<PurchaseOrder> purchasesOfProduct(Database &db, qint64 productId);

// One card of "Historial de Ingresos", made from the order's first line of the product (else
// its first line).
struct PurchaseHistoryCard
{
    QString title;    // "Proveedor: …"
    QString subtitle; // date, receipt, quantity (and variant), cost
    QString amount;   // the line's subtotal
};
PurchaseHistoryCard purchaseHistoryCard(const PurchaseOrder &order, qint64 productId);
