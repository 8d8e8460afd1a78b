#include "RouteLifecycle.h"

#include "app/SyncRequests.h"

#include "data/Clock.h"
#include "data/DeliveryRouteQueries.h"
#include "data/LogisticsProviderQueries.h"
#include "data/NewSyncId.h"

namespace {

const QString kCompleted = QStringLiteral("COMPLETADO");

template<typename R>
void stamp(R &record)
{
    if (!record.syncId || record.syncId->isEmpty())
        record.syncId = newSyncId();
    record.isSynced = false;
    record.lastUpdated = Clock::instance().now();
}

} // namespace

double routeCost(const LogisticsProvider &driver, const DeliveryRoute &route)
{
    if (driver.paymentType == QLatin1String("FIXED_AMOUNT"))
        return driver.paymentRate;
    if (driver.paymentType == QLatin1String("PER_DELIVERY"))
        return driver.paymentRate * double(route.saleIds.size());
    if (driver.paymentType == QLatin1String("PER_HOUR")) {
        if (!route.startedAt || !route.completedAt)
            return 0;
        const qint64 minutes = (route.completedAt->microsecondsSinceEpoch()
                                - route.startedAt->microsecondsSinceEpoch())
                               / (60 * 1000000LL);
        return driver.paymentRate * double(minutes) / 60.0;
    }
    return 0;
}

std::optional<DeliveryRoute> setRouteStatus(Database &db, qint64 routeId, const QString &status)
{
    bool driverChanged = false;
    const std::optional<DeliveryRoute> stored =
        db.write([&](WriteTxn &txn) -> std::optional<DeliveryRoute> {
            const Collection<DeliveryRoute> routes = deliveryRouteCollection(db);
            std::optional<DeliveryRoute> route = routes.get(routeId);
            if (!route)
                return std::nullopt;
            const Collection<LogisticsProvider> drivers = logisticsProviderCollection(db);
            std::optional<LogisticsProvider> driver =
                route->driverId ? drivers.get(*route->driverId) : std::nullopt;
            const bool wasCompleted = route->status == kCompleted;
            const bool completes = status == kCompleted;
            if (status == QLatin1String("EN_CURSO") && !route->startedAt)
                route->startedAt = Clock::instance().now();
            if (wasCompleted && !completes) {
                if (driver) {
                    driver->balance -= route->calculatedCost;
                    driverChanged = true;
                }
                route->calculatedCost = 0;
            } else if (!wasCompleted && completes) {
                route->completedAt = Clock::instance().now();
                if (driver) {
                    route->calculatedCost = routeCost(*driver, *route);
                    driver->balance += route->calculatedCost;
                    driverChanged = true;
                }
            }
            route->status = status;
            stamp(*route);
            routes.put(txn, *route);
            if (driverChanged) {
                stamp(*driver);
                drivers.put(txn, *driver);
            }
            return route;
        });
    if (stored) {
        requestSync(QStringLiteral("ruta de entrega"));
        if (driverChanged)
            requestSync(QStringLiteral("transportista"));
    }
    return stored;
}
