/*
 * Declares the LogisticsPayment specialization, needed before
 * recordDescription<LogisticsPayment>() is used.
 */
#pragma once

#include "LogisticsPayment.h"
#include "data/storage/RecordDescription.h"

template<>
const RecordDescription<LogisticsPayment> &recordDescription<LogisticsPayment>();
