#pragma once

#include "RecordDescription.h"
#include "Supplier.h"

template<>
const RecordDescription<Supplier> &recordDescription<Supplier>();
