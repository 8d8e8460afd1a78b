/*
 * Sorts stops by shipping status and sums the counts and cash that a route sheet's header shows.
 */
#include "RouteStops.h"

StopState stopState(const Sale &stop)
{
    const QString state = stop.shippingStatus.value_or(QString()).toUpper();
    if (state == QLatin1String("ENTREGADO") || state == QLatin1String("COBRADO"))
        return StopState::Delivered;
    if (state == QLatin1String("NO_ENTREGADO") || state == QLatin1String("DEVUELTO"))
        return StopState::NotDelivered;
    return StopState::Pending;
}

StopFigures stopFigures(const QList<Sale> &stops)
{
    StopFigures figures;
    figures.stops = int(stops.size());
    for (const Sale &stop : stops) {
        const StopState state = stopState(stop);
        figures.delivered += state == StopState::Delivered;
        figures.notDelivered += state == StopState::NotDelivered;
        // Stops not delivered stay in toCollect along with pending ones: 100 delivered, 50 not
        // delivered and 30 pending give 100 collected and 80 to collect.
        if (stop.isCashOnDelivery)
            (state == StopState::Delivered ? figures.collected : figures.toCollect) += stop.total;
    }
    return figures;
}
