#pragma once

#include "RecordDescription.h"
#include "StockMovement.h"

template<>
const RecordDescription<StockMovement> &recordDescription<StockMovement>();
