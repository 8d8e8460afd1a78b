#pragma once

#include "data/storage/DateTime.h"
#include "RecordConventions.h"

#include <QString>

#include <optional>

// A payment made to a supplier. A new payment has only the automatic id; its creator sets
// amount, date and supplierId, in the transaction that lowers the supplier's balance.
struct SupplierPayment
{
    qint64 id = kAutoId;
    double amount = kAbsentReal;
    DateTime date;
    std::optional<QString> note;
    std::optional<QString> paymentId;     // made once by its dialog; unique
    std::optional<QString> paymentMethod; // "Efectivo", "Transferencia", …; absent: cash
    qint64 supplierId = kAbsentInteger;
};
