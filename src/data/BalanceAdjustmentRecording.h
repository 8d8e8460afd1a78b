#pragma once

class WriteTxn;
struct Client;
struct LogisticsProvider;

// Sets a balance typed by hand in a form, inside the caller's write transaction: the record
// is stored unsynced with the new balance, and the difference from the stored one becomes
// a BalanceAdjustment (none when it is 0), which the other computers add once.
void setBalanceByHand(WriteTxn &txn, Client &client, double balance);
void setBalanceByHand(WriteTxn &txn, LogisticsProvider &driver, double balance);
// Adds the change to the client's stored balance the same way, for a change that no other
// record carries to the other computers (goods returned on a sale on account).
void addToBalanceWithAdjustment(WriteTxn &txn, Client &client, double change);
