/*
 * Declares the payment collection with its own filters and sort; the deleted and synced filters
 * come from SyncQueries.h.
 */
#pragma once

#include "data/storage/Collection.h"
#include "LogisticsPaymentStorage.h"
#include "data/storage/SyncQueries.h" // filterNotDeleted, filterNotSynced

Collection<LogisticsPayment> logisticsPaymentCollection(Database &db);

// Takes and returns the query by value, so filters can be nested.
Query<LogisticsPayment> filterLogisticsPaymentsBySyncId(Query<LogisticsPayment> query, const QString &syncId);
// The payments to one driver or carrier.
Query<LogisticsPayment> filterLogisticsPaymentsByProvider(Query<LogisticsPayment> query, qint64 providerId);
Query<LogisticsPayment> sortLogisticsPaymentsByDateDesc(Query<LogisticsPayment> query);
