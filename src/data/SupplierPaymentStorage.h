/*
 * Declares the SupplierPayment record description, which must be visible before its first use.
 */
#pragma once

#include "data/storage/RecordDescription.h"
#include "SupplierPayment.h"

template<>
const RecordDescription<SupplierPayment> &recordDescription<SupplierPayment>();
