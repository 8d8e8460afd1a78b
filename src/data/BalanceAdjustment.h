#pragma once

#include "data/storage/DateTime.h"
#include "RecordConventions.h"

#include <QString>

#include <optional>

// A change of a client's or a driver's balance typed by hand in a form, or made by goods
// returned on a sale on account. It travels to the other computers as a record of its own, so each of them adds the same amount once instead
// of copying a total that may miss their own changes. Member defaults are the values a
// stored record reads back when a property is missing; initBalanceAdjustment() gives the
// values of a new one.
struct BalanceAdjustment
{
    qint64 id = kAutoId;
    double amount = kAbsentReal; // added to the balance; negative lowers it
    std::optional<qint64> clientId;
    DateTime date;
    bool isDeleted = false;
    bool isSynced = false;
    DateTime lastUpdated;
    std::optional<qint64> logisticsProviderId;
    std::optional<QString> syncId;
};

// A new adjustment: automatic id, not synced, not deleted, date and lastUpdated now, a new
// syncId. The creator sets amount and the client or the driver.
BalanceAdjustment initBalanceAdjustment();
