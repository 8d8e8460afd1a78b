/*
 * Declares the storage descriptions of Sale and SaleItem ahead of their first use.
 */
#pragma once

#include "data/storage/RecordDescription.h"
#include "Sale.h"

template<>
const RecordDescription<Sale> &recordDescription<Sale>();
template<>
const EmbeddedDescription<SaleItem> &embeddedDescription<SaleItem>();
