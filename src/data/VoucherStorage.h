#pragma once

#include "RecordDescription.h"
#include "Voucher.h"

template<>
const RecordDescription<Voucher> &recordDescription<Voucher>();
