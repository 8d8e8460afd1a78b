/*
 * Declares the promotion's description, which must be visible before it is used.
 */
#pragma once

#include "Promotion.h"
#include "data/storage/RecordDescription.h"

template<>
const RecordDescription<Promotion> &recordDescription<Promotion>();
