#pragma once

#include "PullApply.h"

// Appliers of the pulled payments and logistics records, and of the balance adjustments.
// Payment records and adjustments are held until the chain's end: they name their client by
// document, and the client may come on a later page (else a placeholder client takes them).
bool applyPulledPaymentRecord(PullContext &context, WriteTxn &txn, const QJsonObject &row);
bool applyPulledBalanceAdjustment(PullContext &context, WriteTxn &txn, const QJsonObject &row);
bool applyPulledLogisticsProvider(PullContext &context, WriteTxn &txn, const QJsonObject &row);
bool applyPulledDeliveryRoute(PullContext &context, WriteTxn &txn, const QJsonObject &row);
bool applyPulledLogisticsPayment(PullContext &context, WriteTxn &txn, const QJsonObject &row);
