#pragma once

#include "Promotion.h"
#include "RecordDescription.h"

template<>
const RecordDescription<Promotion> &recordDescription<Promotion>();
