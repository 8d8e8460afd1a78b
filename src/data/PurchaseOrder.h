#pragma once

#include "data/storage/DateTime.h"
#include "RecordConventions.h"

#include <QList>
#include <QString>

#include <optional>

// One line of a purchase; every property stays absent until its creator sets it.
struct PurchaseItem
{
    std::optional<double> costPrice;
    std::optional<qint64> productId; // absent when the product is created with the purchase
    std::optional<QString> productName;
    std::optional<double> quantity; // fractional for goods sold by weight, volume or length
    std::optional<double> subtotal;
    std::optional<QString> variantSku; // the variant that receives the stock
};

// A purchase from a supplier, with its lines in entry order. A new purchase has only the
// automatic id; its creator sets every property that may not be absent. A stored purchase
// without items reads back with none.
struct PurchaseOrder
{
    qint64 id = kAutoId;
    DateTime date;
    std::optional<DateTime> dueDate;
    std::optional<QString> invoiceNumber;
    QList<PurchaseItem> items;
    QString paymentMethod; // "Contado", "Transferencia" or "Cuenta Corriente"
    std::optional<QString> receiptAttachmentPath;
    qint64 supplierId = kAbsentInteger;
    QString supplierName; // the supplier's name when the purchase was registered
    double total = kAbsentReal;
};
