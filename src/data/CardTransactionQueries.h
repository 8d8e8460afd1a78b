#pragma once

#include "CardTransactionStorage.h"
#include "data/storage/Collection.h"

Collection<CardTransaction> cardTransactionCollection(Database &db);

// Newest transactionDate first.
Query<CardTransaction> sortCardTransactionsByDateDesc(Query<CardTransaction> query);

// Coupons taken strictly after the time.
Query<CardTransaction> filterCardTransactionsAfter(Query<CardTransaction> query, DateTime time);

// The coupons of that sale.
Query<CardTransaction> filterCardTransactionsBySale(Query<CardTransaction> query, qint64 saleId);
