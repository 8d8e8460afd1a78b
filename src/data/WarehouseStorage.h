#pragma once

#include "RecordDescription.h"
#include "Warehouse.h"

template<>
const RecordDescription<Warehouse> &recordDescription<Warehouse>();
