#pragma once

#include "data/DeliveryRoute.h"
#include "data/LogisticsProvider.h"

#include <QString>

#include <optional>

class Database;

// The driver's fee for one completed route: the rate for "FIXED_AMOUNT", the rate per entry of
// saleIds for "PER_DELIVERY", the rate per hour of the whole minutes between start and
// completion for "PER_HOUR" (0 without a start), 0 for any other scheme. Rounded to the cent
// here, once: every computer then adds the same stored amount to the driver's balance.
double routeCost(const LogisticsProvider &driver, const DeliveryRoute &route);

// What a status change left: the stored route, or the refusal; neither when there is no route
// with that id.
struct RouteStatusChange
{
    std::optional<DeliveryRoute> route;
    QString refusal;
};

// Moves the stored route to the status, and its driver's balance with it, in one write
// transaction judged on the stored records: entering "EN_CURSO" stamps a missing start;
// entering "COMPLETADO" from another status stamps the completion and adds the fee to the
// driver; leaving "COMPLETADO" takes the stored fee off the driver and sets it to 0, so a
// route is charged once however often it is reopened. A driver or fee stored before the field
// existed counts 0. Reopening a completed or cancelled route that shares a sale with another
// open route sheet is refused. Asks for a sync run once committed; throws DatabaseError, with
// nothing written, when the write fails.
RouteStatusChange setRouteStatus(Database &db, qint64 routeId, const QString &status);
