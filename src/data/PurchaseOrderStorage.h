/*
 * Declares the storage descriptions of PurchaseOrder and PurchaseItem, so that including files use
 * these specializations instead of instantiating the primary templates.
 */
#pragma once

#include "PurchaseOrder.h"
#include "data/storage/RecordDescription.h"

template<>
const RecordDescription<PurchaseOrder> &recordDescription<PurchaseOrder>();
template<>
const EmbeddedDescription<PurchaseItem> &embeddedDescription<PurchaseItem>();
