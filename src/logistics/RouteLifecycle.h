#pragma once

#include "data/DeliveryRoute.h"
#include "data/LogisticsProvider.h"

#include <QString>

#include <optional>

class Database;

// The driver's fee for one completed route: the rate for "FIXED_AMOUNT", the rate per entry of
// saleIds for "PER_DELIVERY", the rate per hour of the whole minutes between start and
// completion for "PER_HOUR" (0 without a start), 0 for any other scheme. Not rounded.
double routeCost(const LogisticsProvider &driver, const DeliveryRoute &route);

// Moves the stored route to the status, and its driver's balance with it, in one write
// transaction judged on the stored records: entering "EN_CURSO" stamps a missing start;
// entering "COMPLETADO" from another status stamps the completion and adds the fee to the
// driver; leaving "COMPLETADO" takes the stored fee off the driver and sets it to 0, so a
// route is charged once however often it is reopened. Asks for a sync run once committed;
// throws DatabaseError, with nothing written, when the write fails. The stored route, or none
// when there is no route with that id.
std::optional<DeliveryRoute> setRouteStatus(Database &db, qint64 routeId, const QString &status);
