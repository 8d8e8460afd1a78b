/*
 * Declares the expense's description specialization, which must be seen before use.
 */
#pragma once

#include "OperatingExpense.h"
#include "data/storage/RecordDescription.h"

template<>
const RecordDescription<OperatingExpense> &recordDescription<OperatingExpense>();
