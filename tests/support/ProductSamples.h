#pragma once

#include "data/Product.h"

// A product variant named by its SKU, holding the given stock.
inline ProductVariant variant(const QString &sku, double stock)
{
    ProductVariant v = initProductVariant();
    v.name = sku;
    v.sku = sku;
    v.stock = stock;
    return v;
}
