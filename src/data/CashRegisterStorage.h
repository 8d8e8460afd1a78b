#pragma once

#include "CashRegister.h"
#include "data/storage/RecordDescription.h"

template<>
const RecordDescription<CashRegister> &recordDescription<CashRegister>();
