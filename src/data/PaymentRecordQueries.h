#pragma once

#include "data/storage/Collection.h"
#include "PaymentRecordStorage.h"
#include "data/storage/SyncQueries.h"

Collection<PaymentRecord> paymentRecordCollection(Database &db);

Query<PaymentRecord> filterPaymentRecordsNotDeleted(Query<PaymentRecord> query);
Query<PaymentRecord> filterPaymentRecordsNotSynced(Query<PaymentRecord> query);
// date on or after the time.
Query<PaymentRecord> filterPaymentRecordsAfter(Query<PaymentRecord> query, DateTime time);
// clientId equals the id.
Query<PaymentRecord> filterPaymentRecordsByClient(Query<PaymentRecord> query, qint64 clientId);
Query<PaymentRecord> sortPaymentRecordsByDateDesc(Query<PaymentRecord> query);
// Reads only amount, isDeleted and paymentMethod.
Query<PaymentRecord> onlyPaymentRecordDrawerProperties(Query<PaymentRecord> query);
