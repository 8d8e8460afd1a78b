#pragma once

#include "data/PurchaseOrder.h"
#include "data/Supplier.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class WriteTxn;

inline const QString kCurrentAccount = QStringLiteral("Cuenta Corriente");

// Everything a purchase is booked with; the caller decides the total.
struct PurchaseRequest
{
    Supplier supplier;
    QList<PurchaseItem> lines;
    double total = 0;
    QString paymentMethod;
    std::optional<QString> invoiceNumber;
    std::optional<DateTime> dueDate;
    std::optional<QString> receiptAttachmentPath;
    QHash<qint64, double> newSalePrices; // product id → new sale price
};

// Why a purchase line cannot be booked: its quantity or its unit cost is not a number above 0.
// None when it can.
std::optional<QString> purchaseLineRefusal(const PurchaseItem &line);

// Books a purchase inside the caller's write transaction: each line finds its product (by
// id, else by name ignoring letter case among the live products, else a new product) and
// raises its stock, or its chosen variant's, through recordStockMovement; then the order is
// stored with every line's product id, and a "Cuenta Corriente" purchase is charged to the
// supplier. A line that purchaseLineRefusal refuses, a line naming a deleted product, or a
// product with variants without a valid variant, throws MessageError, so the caller's transaction stores nothing. Returns the ids
// of the products written; each line receives the id of its product.
QList<qint64> bookPurchase(WriteTxn &txn, PurchaseRequest &request);
