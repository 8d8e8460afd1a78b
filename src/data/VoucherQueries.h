#pragma once

#include "data/storage/Collection.h"
#include "data/storage/SyncQueries.h"
#include "VoucherStorage.h"

Collection<Voucher> voucherCollection(Database &db);

Query<Voucher> filterVouchersNotDeleted(Query<Voucher> query);
Query<Voucher> filterVouchersNotSynced(Query<Voucher> query);
// code equals the text exactly, letter case included (callers trim and upper-case what
// the user typed).
Query<Voucher> filterVouchersByCode(Query<Voucher> query, const QString &code);
// Given by that sale's return or credit note.
Query<Voucher> filterVouchersByOrigin(Query<Voucher> query, qint64 saleId);
