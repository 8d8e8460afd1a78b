#pragma once

#include "data/storage/DateTime.h"
#include "RecordConventions.h"

#include <QString>

#include <optional>

// A credit voucher in favour of a customer, given for returned goods and spent, wholly or
// in part, at later checkouts. Member defaults are the values a stored record reads back
// when a property is missing; initVoucher() gives the values of a new voucher.
struct Voucher
{
    qint64 id = kAutoId;
    double amount = kAbsentReal; // value when handed out; never changes
    std::optional<qint64> clientId;
    std::optional<QString> clientName;
    QString code; // unique, compared exactly
    DateTime expiryDate;
    bool isDeleted = false;
    bool isSynced = false;
    bool isUsed = false; // remainingAmount consumed entirely
    DateTime issueDate;
    DateTime lastUpdated;
    double remainingAmount = kAbsentReal;
    std::optional<qint64> saleIdOrigin; // the sale whose return gave it
    std::optional<QString> syncId;
    std::optional<DateTime> usedDate;
};

// A new voucher: automatic id, not used, not synced, not deleted, lastUpdated now. The
// creator sets amount, code, expiryDate, issueDate, remainingAmount and a new syncId; a
// voucher without any of them is refused.
Voucher initVoucher();
// The code of a voucher made on this computer: "VCH-" and 8 upper-case hexadecimal digits
// cut from a new random UUID.
QString newVoucherCode();
