#pragma once

#include "data/storage/DateTime.h"
#include "RecordConventions.h"

#include <QString>

#include <optional>

// A driver or transport company, how it is paid and what the business owes it. paymentType
// is "FIXED_AMOUNT", "PER_DELIVERY" or "PER_HOUR". Member defaults are the values a stored
// record reads back when a property is missing; initLogisticsProvider() gives the values
// of a new one.
struct LogisticsProvider
{
    qint64 id = kAutoId;
    double balance = kAbsentReal;
    std::optional<DateTime> createdAt;
    bool isDeleted = false;
    bool isSynced = false;
    DateTime lastUpdated;
    QString name;
    double paymentRate = kAbsentReal; // money per unit of paymentType
    QString paymentType;
    std::optional<QString> phone;
    std::optional<QString> syncId;
    QString type; // kind of transport, e.g. "Chofer Interno"
    std::optional<QString> vehicleDetails;
};

// A new driver: automatic id, "FIXED_AMOUNT" at rate 0, balance 0, not synced, not deleted,
// lastUpdated now. The creator still sets name and type: a store without either fails.
LogisticsProvider initLogisticsProvider();

// What the business owes the driver; 0 when absent (a driver stored before the field existed).
double storedDriverBalance(const LogisticsProvider &driver);
