/*
 * Prices a driver's completed run and moves a route between statuses together with the driver's
 * balance. The status change reads the stored route, checks a reopening against the other open
 * sheets, adjusts fee and balance, and writes both records in one transaction. Sync is requested
 * only after that transaction has returned.
 */
#include "RouteLifecycle.h"

#include "RouteSheetMembership.h"

#include "app/SyncRequests.h"

#include "data/Clock.h"
#include "data/Money.h"
#include "data/DeliveryRouteQueries.h"
#include "data/LogisticsProviderQueries.h"
#include "data/NewSyncId.h"

#include <cmath>

namespace {

const QString kCompleted = QStringLiteral("COMPLETADO");

template<typename R>
void stamp(R &record)
{
    // An existing sync id is kept, so the record stays the same one across changes; only a missing
    // or empty id is replaced.
    if (!record.syncId || record.syncId->isEmpty())
        record.syncId = newSyncId();
    record.isSynced = false;
    record.lastUpdated = Clock::instance().now();
}

} // namespace

namespace {

double unroundedRouteCost(const LogisticsProvider &driver, const DeliveryRoute &route)
{
    if (driver.paymentType == QLatin1String("FIXED_AMOUNT"))
        return driver.paymentRate;
    if (driver.paymentType == QLatin1String("PER_DELIVERY"))
        return driver.paymentRate * double(route.saleIds.size());
    if (driver.paymentType == QLatin1String("PER_HOUR")) {
        if (!route.startedAt || !route.completedAt)
            return 0;
        // Integer division drops the unfinished minute: 90 minutes and 59 seconds count as 90,
        // which at a rate of 1000 costs 1500.
        const qint64 minutes = (route.completedAt->microsecondsSinceEpoch()
                                - route.startedAt->microsecondsSinceEpoch())
                               / (60 * 1000000LL);
        return driver.paymentRate * double(minutes) / 60.0;
    }
    return 0;
}

} // namespace

double routeCost(const LogisticsProvider &driver, const DeliveryRoute &route)
{
    const double cost = roundHalfAwayFromZero(unroundedRouteCost(driver, route));
    // An infinite or NaN cost becomes 0, since it would otherwise spoil the driver's balance for
    // good.
    return std::isfinite(cost) ? cost : 0;
}

RouteStatusChange setRouteStatus(Database &db, qint64 routeId, const QString &status)
{
    bool driverChanged = false;
    const RouteStatusChange change = db.write([&](WriteTxn &txn) -> RouteStatusChange {
        const Collection<DeliveryRoute> routes = deliveryRouteCollection(db);
        std::optional<DeliveryRoute> route = routes.get(routeId);
        if (!route)
            return {};
        // The check runs on a copy that already has the new status, because sharedSaleRefusal
        // passes any route that isn't open. Moving from completed to cancelled is therefore not
        // refused.
        if (!isOpenRouteStatus(route->status)) {
            DeliveryRoute reopened = *route;
            reopened.status = status;
            if (QString refusal = sharedSaleRefusal(db, reopened); !refusal.isEmpty())
                return {std::nullopt, refusal};
        }
        const Collection<LogisticsProvider> drivers = logisticsProviderCollection(db);
        std::optional<LogisticsProvider> driver = route->driverId ? drivers.get(*route->driverId)
                                                                  : std::nullopt;
        const bool wasCompleted = route->status == kCompleted;
        const bool completes = status == kCompleted;
        if (status == QLatin1String("EN_CURSO") && !route->startedAt)
            route->startedAt = Clock::instance().now();
        // The fee stored at completion is taken off, not one computed now, so a rate changed in
        // between leaves no remainder. Setting "COMPLETADO" again enters neither branch and
        // charges nothing.
        if (wasCompleted && !completes) {
            if (driver) {
                driver->balance =
                    roundHalfAwayFromZero(storedDriverBalance(*driver) - storedRouteFee(*route));
                driverChanged = true;
            }
            route->calculatedCost = 0;
        } else if (!wasCompleted && completes) {
            // The completion must be stamped before routeCost runs, because the hourly scheme
            // reads it.
            route->completedAt = Clock::instance().now();
            if (driver) {
                route->calculatedCost = routeCost(*driver, *route);
                driver->balance =
                    roundHalfAwayFromZero(storedDriverBalance(*driver) + route->calculatedCost);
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
        return {route, QString()};
    });
    if (change.route) {
        requestSync(QStringLiteral("ruta de entrega"));
        if (driverChanged)
            requestSync(QStringLiteral("transportista"));
    }
    return change;
}
