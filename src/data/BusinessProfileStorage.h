#pragma once

#include "BusinessProfile.h"
#include "data/storage/RecordDescription.h"

template<>
const RecordDescription<BusinessProfile> &recordDescription<BusinessProfile>();
