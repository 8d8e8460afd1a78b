/*
 * Works out stock from either the variants or the product itself, with one test deciding which.
 */
#include "ProductStock.h"

#include "Product.h"

bool soldThroughVariants(const Product &product)
{
    // The flag alone is not enough: with a missing or empty variant list the product's own stock
    // counts.
    return product.hasVariants && product.variants && !product.variants->isEmpty();
}

double effectiveStock(const Product &product)
{
    if (soldThroughVariants(product)) {
        // Variants holding 2 and 3 give 5, even if the product's own stock says 10.
        double total = 0.0;
        for (const ProductVariant &variant : *product.variants)
            total += variant.stock;
        return total;
    }
    return product.stock;
}
