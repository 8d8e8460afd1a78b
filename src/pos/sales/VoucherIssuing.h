#pragma once

#include "data/Voucher.h"

#include <QString>

#include <optional>

class WriteTxn;

// Stores a new voucher of the amount inside the caller's write transaction: a code no stored
// voucher holds, valid 30 days from now, given by that sale's return or by that credit note,
// in favour of the client named (the bearer when there is none).
Voucher issueVoucher(WriteTxn &txn, double amount, qint64 originSaleId,
                     const std::optional<qint64> &clientId,
                     const std::optional<QString> &clientName);
