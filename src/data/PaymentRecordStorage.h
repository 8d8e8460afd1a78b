/*
 * Declares the payment's description specialization, which must be seen before use.
 */
#pragma once

#include "PaymentRecord.h"
#include "data/storage/RecordDescription.h"

template<>
const RecordDescription<PaymentRecord> &recordDescription<PaymentRecord>();
