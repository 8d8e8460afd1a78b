/*
 * Declares the LogisticsProvider specialization, needed before
 * recordDescription<LogisticsProvider>() is used.
 */
#pragma once

#include "LogisticsProvider.h"
#include "data/storage/RecordDescription.h"

template<>
const RecordDescription<LogisticsProvider> &recordDescription<LogisticsProvider>();
