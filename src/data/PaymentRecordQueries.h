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
// Account payments only: no saleId.
Query<PaymentRecord> filterAccountPaymentRecords(Query<PaymentRecord> query);
// The collections on delivery of the sale.
Query<PaymentRecord> filterPaymentRecordsBySale(Query<PaymentRecord> query, qint64 saleId);
Query<PaymentRecord> sortPaymentRecordsByDateDesc(Query<PaymentRecord> query);
// Reads only amount, isDeleted, paymentMethod and saleId.
Query<PaymentRecord> onlyPaymentRecordDrawerProperties(Query<PaymentRecord> query);
