/*
 * Declares the Supplier record description, which must be visible before its first use.
 */
#pragma once

#include "data/storage/RecordDescription.h"
#include "Supplier.h"

template<>
const RecordDescription<Supplier> &recordDescription<Supplier>();
