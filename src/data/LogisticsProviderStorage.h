#pragma once

#include "LogisticsProvider.h"
#include "RecordDescription.h"

template<>
const RecordDescription<LogisticsProvider> &recordDescription<LogisticsProvider>();
