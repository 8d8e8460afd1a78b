#pragma once

#include "CardTransaction.h"
#include "RecordDescription.h"

template<>
const RecordDescription<CardTransaction> &recordDescription<CardTransaction>();
