/*
 * Checks the inventory right, then applies the edits inside one writeProducts callback and
 * collects the ids of the products it stored. A product is stored either by recordStockMovement,
 * when its stock changes, or by a plain put, so an edited product takes exactly one of the two
 * ways.
 */
#include "BulkEdit.h"

#include "CatalogRights.h"
#include "ProductRepository.h"

#include "data/Money.h"
#include "data/ProductQueries.h"
#include "data/StockMovementRecording.h"

int saveProductsBulk(ProductRepository &products, const QList<ProductBulkEdit> &edits)
{
    requireCatalogRight(products.permissions(), kInventoryManage);
    int written = 0;
    products.writeProducts(QStringLiteral("edición masiva de productos"), [&](WriteTxn &txn) {
        const Collection<Product> collection = productCollection(products.database());
        const DateTime now = DateTime::now();
        QList<qint64> ids;
        for (const ProductBulkEdit &edit : edits) {
            std::optional<Product> product = edit.isEmpty() ? std::nullopt : collection.get(edit.id);
            if (!product || product->isDeleted)
                continue;
            if (edit.price)
                product->price = *edit.price;
            if (edit.vatRate)
                product->vatRate = *edit.vatRate;
            ensureProductSyncId(*product);
            product->isSynced = false;
            product->lastUpdated = now;
            // The movement records the difference, not the new stock: stored 10 and edited 12 give
            // 2, while an equal or absent stock gives 0 and adds no movement.
            const double change = edit.stock ? *edit.stock - product->stock : 0;
            if (change != 0) {
                product->stock = *edit.stock;
                recordStockMovement(txn, change, QStringLiteral("Edición masiva de stock"), *product);
            } else {
                collection.put(txn, *product);
            }
            ids.append(product->id);
        }
        written = int(ids.size());
        return ids;
    });
    return written;
}

double priceWithPercentage(double price, double percent)
{
    // A negative percent lowers the price: 80 at -25 gives 60.
    return roundHalfAwayFromZero(price + price * percent / 100, 2);
}
