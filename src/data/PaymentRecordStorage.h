#pragma once

#include "PaymentRecord.h"
#include "RecordDescription.h"

template<>
const RecordDescription<PaymentRecord> &recordDescription<PaymentRecord>();
