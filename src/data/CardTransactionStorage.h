/*
 * Declares the coupon's own description, which C++ requires to be visible before any use that
 * would instantiate the general template.
 */
#pragma once

#include "CardTransaction.h"
#include "data/storage/RecordDescription.h"

template<>
const RecordDescription<CardTransaction> &recordDescription<CardTransaction>();
