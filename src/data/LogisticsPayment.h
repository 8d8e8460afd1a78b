#pragma once

#include "data/storage/DateTime.h"
#include "RecordConventions.h"

#include <QString>

#include <optional>

// A payment made to a driver. Member defaults are the values a stored record reads back
// when a property is missing; initLogisticsPayment() gives the values of a new payment.
struct LogisticsPayment
{
    qint64 id = kAutoId;
    double amount = kAbsentReal;
    DateTime date;
    std::optional<QString> description;
    bool isDeleted = false;
    bool isSynced = false;
    DateTime lastUpdated;
    qint64 logisticsProviderId = kAbsentInteger;
    QString paymentMethod; // "Efectivo"
    std::optional<QString> syncId;
};

// A new payment: automatic id, not synced, not deleted, lastUpdated now. The creator still
// sets amount, date, logisticsProviderId and paymentMethod before the first store (one
// without amount, date or paymentMethod fails).
LogisticsPayment initLogisticsPayment();
