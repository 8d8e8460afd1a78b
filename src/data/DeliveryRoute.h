#pragma once

#include "data/storage/DateTime.h"
#include "RecordConventions.h"

#include <QList>
#include <QString>

#include <optional>

// A route sheet: the sales one driver takes out on one trip, their totals, the state of
// the trip ("PENDIENTE", "EN_CURSO", "COMPLETADO" or "CANCELADO") and the driver's fee.
// Member defaults are the values a stored record reads back when a property is missing
// (saleIds reads back empty); initDeliveryRoute() gives the values of a new sheet.
struct DeliveryRoute
{
    qint64 id = kAutoId;
    double calculatedCost = kAbsentReal; // the driver's fee, set when completed
    std::optional<DateTime> completedAt;
    DateTime date; // when the sheet was made
    std::optional<qint64> driverId;
    QString driverName;
    bool isDeleted = false;
    bool isSynced = false;
    DateTime lastUpdated;
    QList<qint64> saleIds; // one per stop, in order
    std::optional<DateTime> startedAt;
    QString status;
    std::optional<QString> syncId;
    double totalFiscal = kAbsentReal;
    double totalNonFiscal = kAbsentReal;
    std::optional<QString> zone;
};

// A new route sheet: automatic id, no sales, the three amounts 0, not synced, not deleted,
// lastUpdated now. The creator still sets date, driverName and status: a store without any
// of them fails.
DeliveryRoute initDeliveryRoute();

// The driver's fee stored on the route; 0 when absent (a route stored before the field existed).
double storedRouteFee(const DeliveryRoute &route);
