#pragma once

#include "data/storage/DateTime.h"
#include "RecordConventions.h"

#include <QString>

#include <optional>

// One payment a client made against its current-account balance, or, with saleId, money
// collected on delivery for a cash-on-delivery sale (which moves no balance). Member defaults
// are the values a stored record reads back when a property is missing; initPaymentRecord()
// gives the values of a new payment.
struct PaymentRecord
{
    qint64 id = kAutoId;
    double amount = kAbsentReal;
    qint64 clientId = kAbsentInteger; // local id; the cloud names the client by documentNumber
    DateTime date;
    bool isDeleted = false;
    bool isSynced = false;
    DateTime lastUpdated;
    std::optional<QString> paymentMethod; // "Efectivo", "Transferencia", …; absent: cash
    std::optional<qint64> saleId;         // collected on delivery; absent: an account payment
    std::optional<QString> syncId;        // also the payment's id: its dialog makes it once
};

// A new payment: automatic id, not synced, not deleted, lastUpdated now. The creator sets
// amount, clientId and date.
PaymentRecord initPaymentRecord();
