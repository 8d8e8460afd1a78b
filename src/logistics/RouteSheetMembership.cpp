/*
 * Decides whether a route sheet is open and which sales the other open sheets already hold. Both
 * sale queries rest on one helper that reads the live routes and leaves out the route being
 * judged, so a sheet never clashes with itself.
 */
#include "RouteSheetMembership.h"

#include "app/TextFormat.h"
#include "data/DeliveryRouteQueries.h"

namespace {

QList<DeliveryRoute> otherOpenRoutes(Database &db, qint64 exceptRouteId)
{
    QList<DeliveryRoute> open;
    Query<DeliveryRoute> live = filterDeliveryRoutesNotDeleted(deliveryRouteCollection(db).query());
    // Only these properties are requested, so a caller that needs another field of the returned
    // routes must add it here.
    live.onlyProperties({QStringLiteral("date"), QStringLiteral("driverName"),
                         QStringLiteral("saleIds"), QStringLiteral("status")});
    for (DeliveryRoute &route : live.all()) {
        if (route.id != exceptRouteId && isOpenRouteStatus(route.status))
            open.append(std::move(route));
    }
    return open;
}

} // namespace

bool isOpenRouteStatus(const QString &status)
{
    return status != QLatin1String("COMPLETADO") && status != QLatin1String("CANCELADO");
}

QSet<qint64> salesOnOpenRoutes(Database &db, qint64 exceptRouteId)
{
    QSet<qint64> sales;
    for (const DeliveryRoute &route : otherOpenRoutes(db, exceptRouteId))
        for (qint64 id : route.saleIds)
            sales.insert(id);
    return sales;
}

QString sharedSaleRefusal(Database &db, const DeliveryRoute &route)
{
    // A deleted, closed or empty route claims no sale, so it passes without reading the others.
    if (route.isDeleted || !isOpenRouteStatus(route.status) || route.saleIds.isEmpty())
        return {};
    // The first shared sale found ends the search, so the message names one clash even when there
    // are several.
    for (const DeliveryRoute &other : otherOpenRoutes(db, route.id)) {
        for (qint64 id : route.saleIds) {
            if (other.saleIds.contains(id))
                return QStringLiteral("La venta #%1 ya está en la planilla de %2 del %3.")
                    .arg(id)
                    .arg(other.driverName, dateText(other.date));
        }
    }
    return {};
}
