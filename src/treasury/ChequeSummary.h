#pragma once

#include "FinanceSummaries.h"

#include "data/CheckRecord.h"

#include <QList>

// The count and the face amount (never the net) of the cheques of each status. An absent
// amount counts 0.
ChequeSummary summarizeCheques(const QList<CheckRecord> &cheques);
