/*
 * Declares the DeliveryRoute specialization, which must be visible before any code uses
 * recordDescription<DeliveryRoute>().
 */
#pragma once

#include "DeliveryRoute.h"
#include "data/storage/RecordDescription.h"

template<>
const RecordDescription<DeliveryRoute> &recordDescription<DeliveryRoute>();
