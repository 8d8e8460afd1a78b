/*
 * Compares stock with optional minimums, where a stock equal to its minimum already counts as low;
 * with no minimum at all the answer is no.
 */
#include "ReorderRules.h"

#include "data/Product.h"
#include "data/ProductStock.h"

bool variantNeedsReorder(const ProductVariant &variant, const Product &product)
{
    const std::optional<double> threshold = variant.minStock ? variant.minStock : product.minStock;
    return threshold && variant.stock <= *threshold;
}

bool needsReorder(const Product &product)
{
    if (product.hasVariants && product.variants && !product.variants->isEmpty()) {
        for (const ProductVariant &variant : *product.variants) {
            if (variantNeedsReorder(variant, product))
                return true;
        }
        // Reached when no variant is low: stocks of 4 and 5 with own minimums of 2 still total 9,
        // under a product minimum of 10.
        return product.minStock && effectiveStock(product) <= *product.minStock;
    }
    return product.minStock && product.stock <= *product.minStock;
}
