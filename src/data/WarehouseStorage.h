/*
 * Declares the Warehouse specialization ahead of any use of it.
 */
#pragma once

#include "data/storage/RecordDescription.h"
#include "Warehouse.h"

template<>
const RecordDescription<Warehouse> &recordDescription<Warehouse>();
