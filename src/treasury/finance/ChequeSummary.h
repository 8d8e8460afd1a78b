#pragma once

#include "FinanceSummaries.h"

#include "data/CheckRecord.h"

#include <QList>

// The count and the face amount (never the net) of the cheques of each status. An absent
// amount counts 0.
ChequeSummary summarizeCheques(const QList<CheckRecord> &cheques);
// The figures of one status in the summary.
ChequeStatusSum &chequeStatusSum(ChequeSummary &summary, CheckStatus status);
const ChequeStatusSum &chequeStatusSum(const ChequeSummary &summary, CheckStatus status);
