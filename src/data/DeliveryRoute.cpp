#include "DeliveryRoute.h"

DeliveryRoute initDeliveryRoute()
{
    DeliveryRoute route;
    route.calculatedCost = 0;
    route.lastUpdated = DateTime::now();
    route.totalFiscal = 0;
    route.totalNonFiscal = 0;
    return route;
}
