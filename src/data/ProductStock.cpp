#include "ProductStock.h"

#include "Product.h"

double effectiveStock(const Product &product)
{
    if (product.hasVariants && product.variants && !product.variants->isEmpty()) {
        double total = 0.0;
        for (const ProductVariant &variant : *product.variants)
            total += variant.stock;
        return total;
    }
    return product.stock;
}
