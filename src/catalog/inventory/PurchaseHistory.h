#pragma once

#include "data/PurchaseOrder.h"

#include <QList>
#include <QString>

class Database;
class PermissionSet;

// The purchases from suppliers with a line of the product, newest first; an order holding
// the product twice comes once.
QList<PurchaseOrder> purchasesOfProduct(Database &db, qint64 productId);

// One card of "Historial de Ingresos", made from the order's first line of the product (else
// its first line). The supplier's cost and the line's subtotal show only to a user who holds
// "inventory.cost".
struct PurchaseHistoryCard
{
    QString title;    // "Proveedor: …"
    QString subtitle; // date, receipt, quantity (and variant), cost
    QString amount;   // the line's subtotal; empty without the cost permission
};
PurchaseHistoryCard purchaseHistoryCard(const PurchaseOrder &order, qint64 productId,
                                        const PermissionSet &permissions);
