#include "PullStock.h"

#include "PullCreditedStock.h"

#include "data/ProductQueries.h"
#include "data/StockMovementQueries.h"

#include <numeric>

namespace {

// A pulled stock change shows in the product's last-change time, so the stores' change
// signature moves, as after a local change. The time becomes the movement's when that is
// later (the writer's own product row carries it), else one microsecond later than it was, so
// no row of another computer is taken for older than it is.
void markStockChanged(Product &product, const std::optional<DateTime> &movedAt)
{
    const DateTime next = product.lastUpdated.addMicroseconds(1);
    product.lastUpdated = movedAt && *movedAt > next ? *movedAt : next;
}

// The "Stock base" this computer made from the server's stock of the product, when a movement
// dated at or before it is already inside it.
std::optional<StockMovement> coveringBase(PullContext &context, const Product &product,
                                          const std::optional<DateTime> &movedAt)
{
    if (!movedAt || !product.syncId || product.syncId->isEmpty())
        return std::nullopt;
    std::optional<StockMovement> base =
        findBySyncId<StockMovement>(*context.db, stockBaseSyncId(*product.syncId));
    if (!base || base->sourceMachineId != context.machineId || *movedAt > base->date)
        return std::nullopt;
    return base;
}

} // namespace

bool applyPulledStockMovement(PullContext &context, WriteTxn &txn, const QJsonObject &row)
{
    const std::optional<QString> localId = pulledNonEmptyText(rowValue(row, "local_id"));
    Database &db = *context.db;
    if (!localId || findBySyncId<StockMovement>(db, localId))
        return false;
    std::optional<Product> product =
        findBySyncId<Product>(db, pulledNonEmptyText(rowValue(row, "product_sync_id")));
    if (!product)
        product = findByText<Product>(db, QStringLiteral("barcode"),
                                      pulledNonEmptyText(rowValue(row, "product_barcode")));
    if (!product)
        return false;

    const double change =
        creditableStockChange(db, product->id, rowText(row, "origin_sale_sync_id"),
                              readDouble(rowValue(row, "quantity_change")).value_or(0));
    const std::optional<DateTime> movedAt = readTime(rowValue(row, "date"));
    const QString sku = rowText(row, "variant_sku").value_or(QString());
    ProductVariant *variant = nullptr;
    if (product->hasVariants && product->variants && !sku.isEmpty()) {
        for (ProductVariant &candidate : *product->variants) {
            if (candidate.sku == sku) {
                variant = &candidate;
                break;
            }
        }
    }
    std::optional<StockMovement> base = variant ? std::nullopt
                                                : coveringBase(context, *product, movedAt);
    if (base) {
        // The server's stock that the base took in already holds this change: the movement
        // takes its share of the base instead of adding to the stock.
        base->quantityChange -= change;
        stockMovementCollection(db).put(txn, *base);
    } else if (variant) {
        variant->stock += change;
        product->stock =
            std::accumulate(product->variants->cbegin(), product->variants->cend(), 0.0,
                            [](double sum, const ProductVariant &v) { return sum + v.stock; });
    } else {
        product->stock += change;
    }
    if (!base && change != 0) {
        markStockChanged(*product, movedAt);
        productCollection(db).put(txn, *product);
    }
    if (product->syncId && !product->syncId->isEmpty())
        context.chain->touchedProducts.insert(*product->syncId);

    StockMovement movement = initStockMovement();
    movement.syncId = localId;
    movement.productId = product->id;
    movement.productSyncId = product->syncId;
    movement.variantSku = sku.isEmpty() ? std::nullopt : std::optional<QString>(sku);
    movement.productName = rowText(row, "product_name").value_or(product->name);
    movement.quantityChange = change;
    movement.resultingStock = product->stock;
    movement.description = rowText(row, "description").value_or(QStringLiteral("Sincronizado"));
    movement.date = movedAt.value_or(DateTime::now());
    movement.sourceMachineId = rowText(row, "source_machine_id");
    movement.originSaleSyncId = rowText(row, "origin_sale_sync_id");
    movement.isSynced = true;
    movement.lastUpdated = readTime(rowValue(row, "updated_at")).value_or(DateTime::now());
    stockMovementCollection(db).put(txn, movement);
    return true;
}

bool applyStockBase(PullContext &context, WriteTxn &txn, const QJsonObject &row)
{
    const QString syncId = rowText(row, "local_id").value_or(QString());
    const PullChain &chain = *context.chain;
    Database &db = *context.db;
    const double serverStock = chain.stockBase.value(syncId);
    if (chain.touchedProducts.contains(syncId) || serverStock == 0)
        return false;
    std::optional<Product> product = findBySyncId<Product>(db, syncId);
    if (!product || product->stock != 0)
        return false;
    Query<StockMovement> named = stockMovementCollection(db).query();
    named = filterStockMovementsByProduct(std::move(named), syncId);
    named.orElse();
    named = filterStockMovementsByProductId(std::move(named), product->id);
    if (named.first())
        return false;

    const DateTime takenAt = product->lastUpdated;
    product->stock = serverStock;
    markStockChanged(*product, std::nullopt);
    productCollection(db).put(txn, *product);
    StockMovement base = initStockMovement();
    base.syncId = stockBaseSyncId(syncId);
    base.productId = product->id;
    base.productSyncId = syncId;
    base.productName = product->name;
    base.quantityChange = serverStock;
    base.resultingStock = serverStock;
    base.description = QStringLiteral("Stock base (snapshot del servidor)");
    base.date = takenAt;
    base.lastUpdated = takenAt;
    base.sourceMachineId = context.machineId;
    base.isSynced = true;
    stockMovementCollection(db).put(txn, base);
    return true;
}
