#pragma once

#include "DeliveryRoute.h"
#include "RecordDescription.h"

template<>
const RecordDescription<DeliveryRoute> &recordDescription<DeliveryRoute>();
