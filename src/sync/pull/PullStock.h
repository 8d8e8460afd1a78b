#pragma once

#include "PullApply.h"

// A held "stock_movements" row: inserted once (by its sync id, whatever computer wrote it)
// and added to its product's or variant's stock, a credit note's within what its sale still
// has to give back here (creditableStockChange).
bool applyPulledStockMovement(PullContext &context, WriteTxn &txn, const QJsonObject &row);

// At a complete chain's end: a pulled product still at stock 0 that no movement names takes
// the server's stock through one "Stock base" movement. The row is {"local_id": product sync id}.
bool applyStockBase(PullContext &context, WriteTxn &txn, const QJsonObject &row);
