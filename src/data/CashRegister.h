#pragma once

#include "data/storage/DateTime.h"
#include "RecordConventions.h"

#include <QString>

#include <optional>

// One daily cash session, from its opening float to its counted close. Kept on this
// computer only (no sync fields). Member defaults are the values a stored record reads back
// when a property is missing.
struct CashRegister
{
    qint64 id = kAutoId;
    std::optional<DateTime> closedAt;
    std::optional<QString> closedBy;
    std::optional<double> difference; // finalRealAmount - finalExpectedAmount
    std::optional<double> finalExpectedAmount;
    std::optional<double> finalRealAmount;
    double initialAmount = kAbsentReal; // the opening float
    std::optional<QString> notes;
    DateTime openedAt;
    QString openedBy;
    QString status; // "OPEN" or "CLOSED"
};

// A new session: the automatic id only. Opening a session sets initialAmount, openedAt,
// openedBy and status.
CashRegister initCashRegister();
