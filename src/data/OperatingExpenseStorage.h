#pragma once

#include "OperatingExpense.h"
#include "RecordDescription.h"

template<>
const RecordDescription<OperatingExpense> &recordDescription<OperatingExpense>();
