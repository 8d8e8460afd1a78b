/*
 * Starts new products and variants from the stored-record defaults and overrides those that
 * differ, so variant stock begins at 0, not kAbsentReal.
 */
#include "Product.h"

Product initProduct()
{
    Product product;
    product.lastUpdated = DateTime::now();
    product.unitOfMeasure = QStringLiteral("Unidad");
    product.vatRate = 21;
    product.syncWithNativeStore = true;
    product.syncWithWooCommerce = true;
    return product;
}

ProductVariant initProductVariant()
{
    ProductVariant variant;
    variant.stock = 0;
    return variant;
}
