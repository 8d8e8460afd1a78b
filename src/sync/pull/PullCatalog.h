#pragma once

#include "PullApply.h"

// Appliers of the pulled "categories", "suppliers", "products" and "clients" rows.
bool applyPulledCategory(PullContext &context, WriteTxn &txn, const QJsonObject &row);
bool applyPulledSupplier(PullContext &context, WriteTxn &txn, const QJsonObject &row);
bool applyPulledProduct(PullContext &context, WriteTxn &txn, const QJsonObject &row);
bool applyPulledClient(PullContext &context, WriteTxn &txn, const QJsonObject &row);

// The local client named by sync id, else by trimmed document number.
std::optional<qint64> findClientIdForSync(Database &db, const QString &document,
                                          const std::optional<QString> &syncId = std::nullopt);
