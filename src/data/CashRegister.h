#pragma once

#include "data/storage/DateTime.h"
#include "RecordConventions.h"

#include <QList>
#include <QString>

#include <optional>

// One figure of a closed shift: a shift totals key ("Efectivo", "Retiros Caja") and its amount.
struct CashShiftFigure
{
    QString key;
    double amount = 0;
};

// One daily cash session, from its opening float to its counted close. Kept on this
// computer only (no sync fields). Member defaults are the values a stored record reads back
// when a property is missing.
struct CashRegister
{
    qint64 id = kAutoId;
    std::optional<DateTime> closedAt;
    std::optional<QString> closedBy;
    // The shift's income by payment method and the cash that left the drawer, as they stood at
    // the close; absent on sessions closed before they were kept.
    std::optional<QList<CashShiftFigure>> closingFigures;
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
