/*
 * Gathers the ids with a linear search for repeats and passes over lines without a product.
 */
#include "SaleProducts.h"

QList<qint64> productIdsOf(const Sale &sale)
{
    QList<qint64> ids;
    for (const SaleItem &item : sale.items)
        if (item.productId && !ids.contains(*item.productId))
            ids.append(*item.productId);
    return ids;
}
