/*
 * Declares the Voucher specialization ahead of any use of it.
 */
#pragma once

#include "data/storage/RecordDescription.h"
#include "Voucher.h"

template<>
const RecordDescription<Voucher> &recordDescription<Voucher>();
