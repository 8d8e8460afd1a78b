#pragma once

#include "data/Sale.h"
#include "data/storage/DateTime.h"

#include <QString>

#include <optional>

// ARCA's authorisation of a fiscal receipt, as the receipt pages print it.
struct ReceiptCae
{
    QString cae;
    std::optional<DateTime> dueDate;
    std::optional<QString> qrDataUrl;
};

// The authorisation of a fiscal sale that holds a CAE; nothing otherwise.
std::optional<ReceiptCae> receiptCaeOf(const Sale &sale);
