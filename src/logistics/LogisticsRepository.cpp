#include "LogisticsRepository.h"

#include "app/SyncRequests.h"

#include "data/Clock.h"
#include "data/DeliveryRouteQueries.h"
#include "data/NewSyncId.h"
#include "data/SaleQueries.h"

#include <QSet>

#include <functional>

namespace {

// Reads the sale inside a write transaction, lets copy set its fields onto it, and stores it
// unsynced; false when the sale is no longer stored.
bool rewriteStoredSale(Database &db, qint64 saleId, const std::function<void(Sale &)> &copy)
{
    return db.write([&](WriteTxn &txn) {
        const Collection<Sale> sales = saleCollection(db);
        std::optional<Sale> stored = sales.get(saleId);
        if (!stored)
            return false;
        copy(*stored);
        stored->isSynced = false;
        stored->lastUpdated = Clock::instance().now();
        sales.put(txn, *stored);
        return true;
    });
}

} // namespace

Outcome LogisticsRepository::afterSaleWrite(bool stored, qint64 saleId, const QString &reason) const
{
    if (!stored)
        return Outcome::failure(kSaleGoneRefusal);
    requestSync(reason);
    if (m_salesChanged)
        m_salesChanged({saleId});
    return Outcome::success();
}

Outcome LogisticsRepository::saveExternalDispatch(const Sale &dispatch)
{
    const bool stored = rewriteStoredSale(m_db, dispatch.id, [&](Sale &sale) {
        sale.shippingProvider = dispatch.shippingProvider;
        sale.shippingStatus = dispatch.shippingStatus;
        sale.trackingNumber = dispatch.trackingNumber;
        sale.paymentMethod = dispatch.paymentMethod;
    });
    return afterSaleWrite(stored, dispatch.id, QStringLiteral("envío externo"));
}

Outcome LogisticsRepository::saveDispatchSale(const Sale &stop)
{
    const bool stored = rewriteStoredSale(m_db, stop.id, [&](Sale &sale) {
        sale.shippingStatus = stop.shippingStatus;
        sale.deliveryNote = stop.deliveryNote;
    });
    return afterSaleWrite(stored, stop.id, QStringLiteral("envío de venta"));
}

void LogisticsRepository::saveDeliveryRoute(DeliveryRoute &route)
{
    m_db.write([&](WriteTxn &txn) {
        if (!route.syncId || route.syncId->isEmpty())
            route.syncId = newSyncId();
        route.isSynced = false;
        route.lastUpdated = Clock::instance().now();
        deliveryRouteCollection(m_db).put(txn, route);
    });
    requestSync(QStringLiteral("ruta de entrega"));
}

void LogisticsRepository::deleteDeliveryRoute(qint64 routeId)
{
    m_db.write([&](WriteTxn &txn) {
        const Collection<DeliveryRoute> routes = deliveryRouteCollection(m_db);
        std::optional<DeliveryRoute> route = routes.get(routeId);
        if (!route)
            return;
        route->isDeleted = true;
        route->isSynced = false;
        route->lastUpdated = Clock::instance().now();
        routes.put(txn, *route);
    });
    requestSync(QStringLiteral("ruta eliminada"));
}

QList<Sale> LogisticsRepository::listDispatchedSales() const
{
    return onlyDispatchProperties(sortSalesByDateDesc(filterSalesWithShippingProvider(
                                      filterSalesNotDeleted(saleCollection(m_db).query()))))
        .all();
}

QList<DeliveryRoute> LogisticsRepository::listDeliveryRoutes() const
{
    return sortDeliveryRoutesByDateDesc(
               filterDeliveryRoutesNotDeleted(deliveryRouteCollection(m_db).query()))
        .all();
}

QList<Sale> LogisticsRepository::pendingSalesForRoutes() const
{
    QSet<qint64> onOpenRoutes;
    for (const QString &status : {QStringLiteral("PENDIENTE"), QStringLiteral("EN_CURSO")}) {
        Query<DeliveryRoute> open = filterDeliveryRoutesNotDeleted(
            filterDeliveryRoutesByStatus(deliveryRouteCollection(m_db).query(), status));
        for (const DeliveryRoute &route : open.onlyProperties({QStringLiteral("saleIds")}).all())
            for (qint64 id : route.saleIds)
                onOpenRoutes.insert(id);
    }
    const DateTime cutOff = Clock::instance().now().addMicroseconds(-30LL * 24 * 3600 * 1000000);
    Query<Sale> recent = onlyRouteCandidateProperties(sortSalesByDateDesc(
        filterSalesWithTotalAbove(filterSalesAfter(saleCollection(m_db).query(), cutOff), 0)));
    QList<Sale> pending;
    for (Sale &sale : recent.all()) {
        if (!sale.isDeleted && !sale.isReturned && !sale.shippingProvider
            && !onOpenRoutes.contains(sale.id))
            pending.append(std::move(sale));
    }
    return pending;
}
