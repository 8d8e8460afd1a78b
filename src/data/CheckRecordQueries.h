#pragma once

#include "CheckRecordStorage.h"
#include "data/storage/Collection.h"

Collection<CheckRecord> checkRecordCollection(Database &db);

// Latest paymentDate first.
Query<CheckRecord> sortChecksByPaymentDateDesc(Query<CheckRecord> query);

// Cheques registered strictly after the time.
Query<CheckRecord> filterChecksIssuedAfter(Query<CheckRecord> query, DateTime time);
Query<CheckRecord> sortChecksByPaymentDate(Query<CheckRecord> query);
// The cheques that paid that sale.
Query<CheckRecord> filterChecksBySale(Query<CheckRecord> query, qint64 saleId);
