/*
 * Writes external dispatches and route stops onto their sales, keeps the route sheets and answers
 * the lists behind them. A sale write reads the stored sale again inside the transaction, changes
 * only the fields it is meant to, and goes through putStoredSale, which also settles the money
 * collected on delivery. After the commit, afterSaleWrite asks for a sync and tells the callback,
 * while route writes only ask for a sync. Refusals come back as values.
 */
#include "LogisticsRepository.h"

#include "RouteSheetMembership.h"
#include "RouteStops.h"

#include "app/SyncRequests.h"
#include "treasury/cash/DeliveryCollection.h"

#include "data/Clock.h"
#include "data/DeliveryRouteQueries.h"
#include "data/NewSyncId.h"
#include "data/SaleQueries.h"

#include <QSet>

namespace {

// Stores the sale read inside the write transaction, unsynced, and records or gives back the
// money it collected on delivery.
void putStoredSale(WriteTxn &txn, const Collection<Sale> &sales, Sale &sale)
{
    sale.isSynced = false;
    sale.lastUpdated = Clock::instance().now();
    sales.put(txn, sale);
    // Runs in the same transaction as the put, so the sale's state and the money recorded for it
    // cannot come apart if the write fails.
    settleDeliveryCollection(txn, sale);
}

} // namespace

void LogisticsRepository::afterSaleWrite(qint64 saleId, const QString &reason) const
{
    requestSync(reason);
    // The callback is optional, and calling an empty std::function would throw. It runs after the
    // commit, so a listener that reads again finds the new sale.
    if (m_salesChanged)
        m_salesChanged({saleId});
}

Outcome LogisticsRepository::saveExternalDispatch(const Sale &dispatch)
{
    const bool stored = m_db.write([&](WriteTxn &txn) {
        const Collection<Sale> sales = saleCollection(m_db);
        std::optional<Sale> sale = sales.get(dispatch.id);
        if (!sale)
            return false;
        sale->shippingProvider = dispatch.shippingProvider;
        sale->shippingStatus = dispatch.shippingStatus;
        sale->trackingNumber = dispatch.trackingNumber;
        sale->paymentMethod = dispatch.paymentMethod;
        putStoredSale(txn, sales, *sale);
        return true;
    });
    if (!stored)
        return Outcome::failure(kSaleGoneRefusal);
    afterSaleWrite(dispatch.id, QStringLiteral("envío externo"));
    return Outcome::success();
}

StopSaved LogisticsRepository::saveRouteStop(qint64 routeId, qint64 saleId,
                                             const StopChange &change)
{
    StopSaved saved = m_db.write([&](WriteTxn &txn) -> StopSaved {
        std::optional<DeliveryRoute> route = deliveryRouteCollection(m_db).get(routeId);
        if (!route || route->isDeleted)
            return {Outcome::failure(kRouteGoneRefusal), std::nullopt, std::nullopt};
        // The sheet goes back with the refusal, so the caller has it as it is stored now, without
        // the sale; the stop stays empty.
        if (!route->saleIds.contains(saleId))
            return {Outcome::failure(kStopGoneRefusal), std::nullopt, route};
        const Collection<Sale> sales = saleCollection(m_db);
        std::optional<Sale> stop = sales.get(saleId);
        if (!stop)
            return {Outcome::failure(kSaleGoneRefusal), std::nullopt, route};
        if (change.shippingStatus)
            stop->shippingStatus = change.shippingStatus;
        if (change.deliveryNote)
            stop->deliveryNote = change.deliveryNote;
        putStoredSale(txn, sales, *stop);
        return {Outcome::success(), stop, route};
    });
    if (saved.outcome.succeeded)
        afterSaleWrite(saleId, QStringLiteral("envío de venta"));
    return saved;
}

Outcome LogisticsRepository::saveDeliveryRoute(DeliveryRoute &route)
{
    const QString refusal = m_db.write([&](WriteTxn &txn) {
        // Comes before any change to route, so a refusal leaves the caller's object as it was, a
        // missing syncId included.
        QString refused = sharedSaleRefusal(m_db, route);
        if (!refused.isEmpty())
            return refused;
        if (!route.syncId || route.syncId->isEmpty())
            route.syncId = newSyncId();
        route.isSynced = false;
        route.lastUpdated = Clock::instance().now();
        deliveryRouteCollection(m_db).put(txn, route);
        return refused;
    });
    if (!refusal.isEmpty())
        return Outcome::failure(refusal);
    requestSync(QStringLiteral("ruta de entrega"));
    return Outcome::success();
}

void LogisticsRepository::deleteDeliveryRoute(qint64 routeId)
{
    m_db.write([&](WriteTxn &txn) {
        const Collection<DeliveryRoute> routes = deliveryRouteCollection(m_db);
        std::optional<DeliveryRoute> route = routes.get(routeId);
        if (!route)
            return;
        // The row is kept and only marked, unsynced like an edit. listDeliveryRoutes filters it
        // out, while DriverRepository::listDriverRoutes still shows it.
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
    const QSet<qint64> onOpenRoutes = salesOnOpenRoutes(m_db);
    // 30 days are 2,592,000,000,000 microseconds, past the range of a 32-bit int, so the LL on the
    // first factor has to stay: it makes the whole product 64-bit.
    const DateTime cutOff = Clock::instance().now().addMicroseconds(-30LL * 24 * 3600 * 1000000);
    Query<Sale> recent = onlyRouteCandidateProperties(sortSalesByDateDesc(
        filterSalesWithTotalAbove(filterSalesAfter(saleCollection(m_db).query(), cutOff), 0)));
    QList<Sale> pending;
    for (Sale &sale : recent.all()) {
        // These tests run in memory on rows loaded with few columns, so a test on a further field
        // needs its column in onlyRouteCandidateProperties. The list may be out of date by the
        // time a sheet is saved, so saveDeliveryRoute looks for shared sales again.
        if (!sale.isDeleted && !sale.isReturned && !sale.shippingProvider
            && stopState(sale) != StopState::Delivered && !onOpenRoutes.contains(sale.id))
            pending.append(std::move(sale));
    }
    return pending;
}
