/*
 * Stores an order's sale and lowers the stock of its linked products inside the caller's
 * transaction, so both are kept or dropped together. The duplicate check comes first, and an order
 * already stored changes no stock.
 */
#include "MeliSaleRecords.h"

#include "MeliOrderSale.h"

#include "data/ProductQueries.h"
#include "data/SaleQueries.h"
#include "data/StockMovementRecording.h"
#include "data/storage/SyncQueries.h"
#include "pos/SaleRecords.h"

std::optional<Sale> saveMeliSaleRecords(WriteTxn &txn, const QJsonObject &order,
                                        const QHash<QString, QString> &itemsMap)
{
    Database &db = txn.database();
    const QString reference = meliOrderReference(meliOrderNumber(order));
    const Collection<Sale> sales = saleCollection(db);
    if (filterBySyncId(sales.query(), reference).first()
        || filterSalesByMarketplaceOrderId(sales.query(), reference).first())
        return std::nullopt;

    const Collection<Product> products = productCollection(db);
    MeliOrderSale built = buildMeliOrderSale(order, itemsMap, [&](const QString &syncId) {
        return filterBySyncId(products.query(), syncId).first();
    });
    storeSale(txn, built.sale);
    for (const auto &[productId, units] : std::as_const(built.soldUnits)) {
        std::optional<Product> product = products.get(productId);
        if (!product)
            continue;
        // The stock is lowered on the freshly read product before recordStockMovement receives it
        // with the negative units: 5 in stock and 2 sold give 3 and a movement of -2.
        product->stock -= units;
        StockMovementOrigin origin;
        origin.originSaleSyncId = built.sale.syncId;
        origin.movementSyncId = reference + QStringLiteral("/stock/") + QString::number(productId);
        recordStockMovement(txn, -units, QStringLiteral("Venta Mercado Libre"), *product, origin);
    }
    return built.sale;
}
