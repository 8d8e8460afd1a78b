#pragma once

#include "data/storage/DateTime.h"
#include "RecordConventions.h"

#include <QString>

#include <optional>

// An expense or a cash withdrawal. Member defaults are the values a stored record reads
// back when a property is missing; initOperatingExpense() gives the values of a new one.
struct OperatingExpense
{
    qint64 id = kAutoId;
    double amount = kAbsentReal;
    QString category;
    DateTime date; // when the money went out
    QString description;
    std::optional<QString> notes;
    bool paidFromCashRegister = false; // taken from the daily cash drawer
    QString paymentMethod;
    std::optional<QString> receiptNumber;
};

// A new expense: automatic id, paid from the cash drawer. The creator still sets amount,
// category, date, description and paymentMethod: a store without any of them fails.
OperatingExpense initOperatingExpense();
