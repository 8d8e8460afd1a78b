/*
 * Declares the StockMovement record description, which must be visible before its first use.
 */
#pragma once

#include "data/storage/RecordDescription.h"
#include "StockMovement.h"

template<>
const RecordDescription<StockMovement> &recordDescription<StockMovement>();
