/*
 * Declares the specialization, which must be visible before its first use.
 */
#pragma once

#include "BalanceAdjustment.h"
#include "data/storage/RecordDescription.h"

template<>
const RecordDescription<BalanceAdjustment> &recordDescription<BalanceAdjustment>();
