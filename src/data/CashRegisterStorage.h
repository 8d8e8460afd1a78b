#pragma once

#include "CashRegister.h"
#include "RecordDescription.h"

template<>
const RecordDescription<CashRegister> &recordDescription<CashRegister>();
