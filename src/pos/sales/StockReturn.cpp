/*
 * Applies the lines of a sale or credit note to copies of their products, then hands each change
 * to recordStockMovement. moveSoldUnits reads a product once and keeps it in a hash, so a second
 * line of the same product starts from the stock the first one left. applyChange decides whether
 * the product or a variant moves.
 */
#include "StockReturn.h"

#include "data/ProductQueries.h"
#include "data/ProductStock.h"
#include "data/StockMovementRecording.h"
#include "data/storage/Database.h"

#include <QHash>

namespace {

// Applies the change to the product or to the line's variant; the sku changed, if any.
// Nothing when the line names a variant that the product no longer has.
std::optional<std::optional<QString>> applyChange(Product &product, const SaleItem &item, double change)
{
    const bool byVariant = item.selectedVariantSku && product.hasVariants && product.variants;
    if (!byVariant) {
        product.stock += change;
        return std::optional<QString>();
    }
    for (ProductVariant &variant : *product.variants) {
        if (variant.sku == *item.selectedVariantSku) {
            variant.stock += change;
            product.stock = effectiveStock(product);
            return std::optional<QString>(variant.sku);
        }
    }
    return std::nullopt;
}

} // namespace

QList<Product> moveSoldUnits(WriteTxn &txn, const QList<SaleItem> &items, const QString &reason,
                             const QString &originSyncId)
{
    const Collection<Product> products = productCollection(txn.database());
    QHash<qint64, Product> latest;
    QList<qint64> sold;
    for (const SaleItem &item : items) {
        if (!item.productId)
            continue;
        auto found = latest.find(*item.productId);
        if (found == latest.end()) {
            std::optional<Product> stored = products.get(*item.productId);
            if (!stored)
                continue;
            found = latest.insert(*item.productId, *stored);
        }
        sold.append(*item.productId);
        Product &product = *found;
        // A sold quantity of 2 gives -2 and a credit note's -2 gives +2. A missing quantity gives
        // 0, which is not recorded.
        const double change = -item.quantity.value_or(0);
        const auto variantSku = applyChange(product, item, change);
        if (variantSku && change != 0)
            recordStockMovement(txn, change, reason, product, {originSyncId, *variantSku});
    }
    QList<Product> left;
    // Copied only after the loop, so two lines of one product both return its final stock.
    for (qint64 id : sold)
        left.append(latest.value(id));
    return left;
}
