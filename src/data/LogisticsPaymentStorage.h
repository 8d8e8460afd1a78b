#pragma once

#include "LogisticsPayment.h"
#include "RecordDescription.h"

template<>
const RecordDescription<LogisticsPayment> &recordDescription<LogisticsPayment>();
