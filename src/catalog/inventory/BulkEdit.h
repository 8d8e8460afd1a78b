#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

class ProductRepository;

// The fields edited on one row of the bulk edit; an absent field was not edited.
struct ProductBulkEdit
{
    qint64 id = 0;
    std::optional<double> price;
    std::optional<double> vatRate;
    std::optional<double> stock;
    bool isEmpty() const { return !price && !vatRate && !stock; }
};

struct BulkEditResult
{
    int written = 0;     // products written
    QStringList refused; // "name: reason" of each stock edit that was not applied
};

// Writes the edits in one write transaction: each product is read again, a deleted or missing
// one is skipped, only the edited fields are set, and a stock edit that differs from the stored
// stock goes through recordStockMovement ("Edición masiva de stock"). The stock of a product
// sold through variants changes only through its variants: such an edit is refused for its row
// (kVariantStockRefusal), the row's other fields and the other rows are written. Announces
// "edición masiva de productos". Needs "inventory.manage".
BulkEditResult saveProductsBulk(ProductRepository &products, const QList<ProductBulkEdit> &edits);

// price + price × percent ÷ 100, to the nearest cent of the double-precision result.
double priceWithPercentage(double price, double percent);
