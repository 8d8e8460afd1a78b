#pragma once

#include "PullApply.h"

// Appliers of the pulled "sales", "vouchers", "quotes", "promotions" rows and of the held
// "sale_items" rows (one sale's lines merged in one step at the chain's end).
bool applyPulledSale(PullContext &context, WriteTxn &txn, const QJsonObject &row);
bool applyPulledVoucher(PullContext &context, WriteTxn &txn, const QJsonObject &row);
bool applyPulledQuote(PullContext &context, WriteTxn &txn, const QJsonObject &row);
bool applyPulledPromotion(PullContext &context, WriteTxn &txn, const QJsonObject &row);
// One group of "sale_items" rows of the same "sale_local_id", in page order, as a JSON
// object {"sale_local_id", "rows": [...]}; true when the sale was stored.
bool applyPulledSaleLines(PullContext &context, WriteTxn &txn, const QJsonObject &group);
// The held "sale_items" rows grouped by sale, groups in the order of their first row.
QList<QJsonObject> groupSaleLines(const QList<QJsonObject> &rows);
