#pragma once

#include "data/Product.h"
#include "data/PurchaseOrder.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// What the invoice reader hands to the purchase entry: the lines read, the products they
// need that the catalogue lacks (not stored yet, each named as one line without a product
// id, in the same order), and new sale prices for catalogue products.
struct ScannedPurchase
{
    std::optional<QString> invoiceNumber;
    QString receiptAttachmentPath; // the file that was read
    QList<PurchaseItem> items;
    QHash<qint64, double> newSalePrices;
    QList<Product> newProducts;
};
