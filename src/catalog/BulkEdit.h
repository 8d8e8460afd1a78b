#pragma once

#include <QList>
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

// Writes the edits in one write transaction: each product is read again, a deleted or missing
// one is skipped, only the edited fields are set, and a stock edit that differs from the stored
// stock goes through recordStockMovement ("Edición masiva de stock"). Announces "edición
// masiva de productos". Needs "inventory.manage". Returns how many products were written.
int saveProductsBulk(ProductRepository &products, const QList<ProductBulkEdit> &edits);

// price + price × percent ÷ 100, to the nearest cent of the double-precision result.
double priceWithPercentage(double price, double percent);
