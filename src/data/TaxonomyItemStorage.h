/*
 * Declares the specialization so that callers don't instantiate the general template instead.
 */
#pragma once

#include "data/storage/RecordDescription.h"
#include "TaxonomyItem.h"

template<>
const RecordDescription<TaxonomyItem> &recordDescription<TaxonomyItem>();
