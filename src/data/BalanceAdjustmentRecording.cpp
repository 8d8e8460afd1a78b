/*
 * Stores a new balance and the matching adjustment in the caller's transaction, so both are kept
 * or neither. The public functions differ in the target member they pass and in whether they are
 * given a total or a change.
 */
#include "BalanceAdjustmentRecording.h"

#include "BalanceAdjustmentStorage.h"
#include "ClientStorage.h"
#include "LogisticsProviderStorage.h"
#include "Money.h"

#include "data/storage/Collection.h"

#include <cmath>

namespace {

template<typename R>
double storedBalance(Database &db, const R &record)
{
    // A new record, a missing one and a NaN balance all count as 0, so a new client given 50
    // yields an adjustment of 50.
    if (record.id == kAutoId)
        return 0;
    const std::optional<R> stored = Collection<R>(db).get(record.id);
    return stored && !std::isnan(stored->balance) ? stored->balance : 0;
}

template<typename R>
void setBalance(WriteTxn &txn, R &record, double balance,
                std::optional<qint64> BalanceAdjustment::*target)
{
    Database &db = txn.database();
    // Taken before the put, which would make the difference 0: stored 100 and typed 80 give -20.
    const double change = balance - storedBalance(db, record);
    record.balance = balance;
    record.isSynced = false;
    record.lastUpdated = DateTime::now();
    Collection<R>(db).put(txn, record);
    if (change == 0)
        return;
    // Built after the put, since a new record's id is still kAutoId before it.
    BalanceAdjustment adjustment = initBalanceAdjustment();
    adjustment.amount = change;
    adjustment.*target = record.id;
    Collection<BalanceAdjustment>(db).put(txn, adjustment);
}

} // namespace

void setBalanceByHand(WriteTxn &txn, Client &client, double balance)
{
    setBalance(txn, client, balance, &BalanceAdjustment::clientId);
}

void setBalanceByHand(WriteTxn &txn, LogisticsProvider &driver, double balance)
{
    setBalance(txn, driver, balance, &BalanceAdjustment::logisticsProviderId);
}

void addToBalanceWithAdjustment(WriteTxn &txn, Client &client, double change)
{
    // Starts from the stored balance, not from client.balance, which may be out of date.
    const double balance = roundHalfAwayFromZero(storedBalance(txn.database(), client) + change);
    setBalance(txn, client, balance, &BalanceAdjustment::clientId);
}
