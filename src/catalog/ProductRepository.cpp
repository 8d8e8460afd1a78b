/*
 * Saves, adjusts and soft-deletes catalog products. Each of these operations first requires
 * kInventoryManage, then does its work in one write transaction through writeProducts, which
 * announces the returned ids once the write is over. Saves share storeProduct, which also records
 * a stock movement when a product is new or its stock differs from the stored one. Callers'
 * products are updated only after the write has succeeded.
 */
#include "ProductRepository.h"

#include "CatalogRights.h"

#include "app/LocalChangeNotifier.h"
#include "data/NewSyncId.h"
#include "data/ProductQueries.h"
#include "data/ProductStock.h"
#include "data/StockMovementQueries.h"
#include "data/StockMovementRecording.h"

namespace {

void markChanged(Product &product, DateTime now)
{
    product.isSynced = false;
    product.lastUpdated = now;
}

// The variant of a product sold through variants that has this sku.
ProductVariant *findVariant(Product &product, const QString &sku)
{
    if (!product.hasVariants || !product.variants)
        return nullptr;
    // The pointer leads into the product's own list, so a change through it changes the product;
    // it must not outlive that product. With a repeated sku the first match wins.
    for (ProductVariant &variant : *product.variants)
        if (variant.sku == sku)
            return &variant;
    return nullptr;
}

} // namespace

// An existing id is kept, so saving a product again does not change its sync identity.
void ensureProductSyncId(Product &product)
{
    if (!product.syncId || product.syncId->isEmpty())
        product.syncId = newSyncId();
}

ProductRepository::ProductRepository(Database &db, const PermissionSet &permissions)
    : m_db(db), m_permissions(permissions) {}

// The local change notice goes out even for an empty id list, while m_written is called only when
// it is set and there are ids to report.
void ProductRepository::announce(const QString &reason, const QList<qint64> &ids)
{
    notifyLocalChange(reason);
    if (m_written && !ids.isEmpty())
        m_written(ids);
}

void ProductRepository::writeProducts(const QString &reason,
                                      const std::function<QList<qint64>(WriteTxn &)> &fn)
{
    // An exception from the write skips the announcement, so listeners hear only of writes that
    // returned.
    const QList<qint64> ids = m_db.write(fn);
    announce(reason, ids);
}

namespace {

// Stores a product as saveProduct tells, inside the caller's transaction.
void storeProduct(WriteTxn &txn, Product &saved, const ProductRepository::StoredAdjust &keepStored)
{
    Database &db = txn.database();
    const Collection<Product> products = productCollection(db);
    // A product counts as new until a stored one is found, so an id that is set but unknown also
    // takes the new path, with an old stock of 0.
    bool isNew = true;
    double oldStock = 0;
    if (saved.id != kAutoId) {
        if (const std::optional<Product> stored = products.get(saved.id)) {
            if (stored->isDeleted)
                throw DeletedProductError();
            isNew = false;
            oldStock = stored->stock;
            // Runs before the stock difference is computed, so whatever stock the callback leaves
            // in saved is the one stored and recorded.
            if (keepStored)
                keepStored(saved, *stored);
            // A save that arrives without a wooCommerceId cannot clear the stored one; a different
            // non-empty value does replace it.
            if (saved.wooCommerceId.value_or(QString()).isEmpty()
                && !stored->wooCommerceId.value_or(QString()).isEmpty())
                saved.wooCommerceId = stored->wooCommerceId;
        }
    }
    ensureProductSyncId(saved);
    const DateTime now = DateTime::now();
    markChanged(saved, now);
    // Stored before the movement is built, since the movement copies saved.id and a new product
    // may come in with kAutoId.
    products.put(txn, saved);
    // Stored stock 10 and saved stock 7 give a change of -3 and a resulting stock of 7. A new
    // product with stock 0 still gets a movement, with change 0; an existing one with equal stock
    // gets none.
    const double change = saved.stock - oldStock;
    if (isNew || change != 0) {
        if (!isNew)
            recordStockBase(txn, saved, oldStock, now);
        StockMovement movement = initStockMovement();
        movement.productId = saved.id;
        movement.productName = saved.name;
        movement.quantityChange = change;
        movement.resultingStock = saved.stock;
        movement.description = isNew ? QStringLiteral("Carga Inicial de Inventario")
                                     : QStringLiteral("Ajuste Manual de Stock");
        movement.date = now;
        movement.lastUpdated = now;
        stockMovementCollection(db).put(txn, movement);
    }
}

} // namespace

void ProductRepository::saveProduct(Product &product, const StoredAdjust &keepStored)
{
    requireCatalogRight(m_permissions, kInventoryManage);
    // The work is done on a copy, so a DeletedProductError or a failed write leaves the caller's
    // product as it was.
    Product saved = product;
    writeProducts(QStringLiteral("producto"), [&](WriteTxn &txn) {
        storeProduct(txn, saved, keepStored);
        return QList<qint64>{saved.id};
    });
    product = saved;
}

void ProductRepository::saveProducts(QList<Product> &products)
{
    requireCatalogRight(m_permissions, kInventoryManage);
    if (products.isEmpty())
        return;
    QList<Product> saved = products;
    writeProducts(QStringLiteral("producto"), [&](WriteTxn &txn) {
        QList<qint64> ids;
        for (Product &product : saved) {
            // No adjust callback is passed here, so the given values replace the stored ones,
            // apart from the wooCommerceId rule in storeProduct.
            storeProduct(txn, product, {});
            ids.append(product.id);
        }
        return ids;
    });
    products = saved;
}

bool ProductRepository::adjustProductStock(qint64 id, const QString &reason, double quantity,
                                           const QString &variantSku)
{
    requireCatalogRight(m_permissions, kInventoryManage);
    // Tells whether the product, and the variant if a sku was given, exists. It is separate from
    // the id list: a quantity of 0 returns true but records no movement and reports no id.
    bool found = false;
    writeProducts(QStringLiteral("ajuste de stock"), [&](WriteTxn &txn) {
        std::optional<Product> product = productCollection(m_db).get(id);
        if (!product || product->isDeleted)
            return QList<qint64>();
        StockMovementOrigin origin;
        if (!variantSku.isEmpty()) {
            ProductVariant *variant = findVariant(*product, variantSku);
            if (!variant)
                return QList<qint64>();
            variant->stock += quantity;
            // The product's total is derived again from its variants after the variant changes, so
            // the two stay in step.
            product->stock = effectiveStock(*product);
            origin.variantSku = variantSku;
        } else {
            product->stock += quantity;
        }
        found = true;
        if (quantity == 0)
            return QList<qint64>();
        recordStockMovement(txn, quantity, reason, *product, origin);
        return QList<qint64>{id};
    });
    return found;
}

void ProductRepository::deleteProduct(qint64 id)
{
    requireCatalogRight(m_permissions, kInventoryManage);
    writeProducts(QStringLiteral("borrado de producto"), [&](WriteTxn &txn) {
        const Collection<Product> products = productCollection(m_db);
        std::optional<Product> product = products.get(id);
        if (!product)
            return QList<qint64>();
        // The record stays in the collection with its flag set, and storeProduct refuses later
        // saves to it. It is also marked unsynced, as any other change is.
        product->isDeleted = true;
        markChanged(*product, DateTime::now());
        products.put(txn, *product);
        return QList<qint64>{id};
    });
}

void ProductRepository::deleteProducts(const QList<qint64> &ids)
{
    requireCatalogRight(m_permissions, kInventoryManage);
    if (ids.isEmpty())
        return;
    writeProducts(QStringLiteral("borrado masivo de productos"), [&](WriteTxn &txn) {
        const Collection<Product> products = productCollection(m_db);
        const DateTime now = DateTime::now();
        QList<qint64> deleted;
        for (qint64 id : ids) {
            std::optional<Product> found = products.get(id);
            // Unknown and already deleted ids are skipped without failing the batch: for 4 and 9,
            // with 9 already deleted, only 4 is written and reported.
            if (!found || found->isDeleted)
                continue;
            Product &product = *found;
            product.isDeleted = true;
            markChanged(product, now);
            products.put(txn, product);
            deleted.append(product.id);
        }
        return deleted;
    });
}

// Deleted products are still stored, so they have to be filtered out here.
QList<Product> ProductRepository::allLiveProducts() const
{
    return filterProductsNotDeleted(productCollection(m_db).query()).all();
}
