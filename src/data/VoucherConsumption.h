#pragma once

#include "data/storage/Database.h"

#include <QStringList>

// What the vouchers gave: the amount consumed, what each code given took (in their order, 0
// for one that gave nothing) and the codes that gave nothing, with why.
struct VoucherConsumption
{
    double consumed = 0;
    QList<double> taken;
    QStringList refused;
};

// Takes up to amount from the vouchers with the given codes, in the order given, inside the
// caller's write transaction, as consumeVouchers does, but a shortfall is no error: it is
// the amount left unconsumed. Throws DatabaseError for an amount that is negative or not a
// number.
VoucherConsumption consumeAvailableVouchers(WriteTxn &txn, const QStringList &codes, double amount);

// Takes amount from the vouchers with the given codes, in the order given, inside the
// caller's write transaction (the one that stores the sale paid with them): each voucher
// gives what it has left until the amount is covered; one emptied is marked used. Throws
// DatabaseError when the vouchers cannot cover the amount (an unknown, deleted or used-up
// code, or a code given twice, adds nothing), so the caller's transaction keeps nothing.
VoucherConsumption consumeVouchers(WriteTxn &txn, const QStringList &codes, double amount);
