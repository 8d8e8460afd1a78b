/*
 * Applies a list of product edits inside one writeProducts call and, separately, works out a price
 * changed by a percentage. An edit that is empty, or whose product is gone or deleted, is skipped
 * without being reported.
 */
#include "BulkEdit.h"

#include "catalog/CatalogRights.h"
#include "catalog/ProductRepository.h"

#include "data/Money.h"
#include "data/ProductQueries.h"
#include "data/ProductStock.h"
#include "data/StockMovementRecording.h"

BulkEditResult saveProductsBulk(ProductRepository &products, const QList<ProductBulkEdit> &edits)
{
    requireCatalogRight(products.permissions(), kInventoryManage);
    BulkEditResult result;
    products.writeProducts(QStringLiteral("edición masiva de productos"), [&](WriteTxn &txn) {
        const Collection<Product> collection = productCollection(products.database());
        const DateTime now = DateTime::now();
        QList<qint64> ids;
        for (const ProductBulkEdit &edit : edits) {
            std::optional<Product> product = edit.isEmpty() ? std::nullopt : collection.get(edit.id);
            if (!product || product->isDeleted)
                continue;
            double change = edit.stock ? *edit.stock - product->stock : 0;
            // Only a stock that differs from the stored one is refused; an edit repeating the
            // current value passes.
            if (change != 0 && soldThroughVariants(*product)) {
                result.refused.append(product->name + QStringLiteral(": ") + kVariantStockRefusal);
                change = 0;
                // Price and VAT rate are still saved when the stock is refused, so one product can
                // appear in refused and count in written.
                if (!edit.price && !edit.vatRate)
                    continue;
            }
            if (edit.price)
                product->price = *edit.price;
            if (edit.vatRate)
                product->vatRate = *edit.vatRate;
            ensureProductSyncId(*product);
            product->isSynced = false;
            product->lastUpdated = now;
            if (change != 0) {
                product->stock = *edit.stock;
                recordStockMovement(txn, change, QStringLiteral("Edición masiva de stock"), *product);
            } else {
                collection.put(txn, *product);
            }
            ids.append(product->id);
        }
        result.written = int(ids.size());
        return ids;
    });
    return result;
}

// A negative percent lowers the price: 200 with -15 gives 170, and 19.99 with 10 gives 21.989,
// rounded to 21.99.
double priceWithPercentage(double price, double percent)
{
    return roundHalfAwayFromZero(price + price * percent / 100, 2);
}
