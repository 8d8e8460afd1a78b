#pragma once

#include "BusinessProfile.h"
#include "RecordDescription.h"

template<>
const RecordDescription<BusinessProfile> &recordDescription<BusinessProfile>();
