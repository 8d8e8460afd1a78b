/*
 * Sets the starting amounts of a new route sheet and reads its fee in a form fit for sums.
 */
#include "DeliveryRoute.h"

#include <cmath>

DeliveryRoute initDeliveryRoute()
{
    DeliveryRoute route;
    route.calculatedCost = 0;
    route.lastUpdated = DateTime::now();
    route.totalFiscal = 0;
    route.totalNonFiscal = 0;
    return route;
}

double storedRouteFee(const DeliveryRoute &route)
{
    // An absent amount reads back as NaN, which would turn any total it is added to into NaN.
    return std::isnan(route.calculatedCost) ? 0 : route.calculatedCost;
}
