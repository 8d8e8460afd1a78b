#pragma once

#include "RecordDescription.h"
#include "TaxonomyItem.h"

template<>
const RecordDescription<TaxonomyItem> &recordDescription<TaxonomyItem>();
