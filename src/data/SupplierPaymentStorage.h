#pragma once

#include "RecordDescription.h"
#include "SupplierPayment.h"

template<>
const RecordDescription<SupplierPayment> &recordDescription<SupplierPayment>();
