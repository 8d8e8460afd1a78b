#pragma once

#include "Collection.h"
#include "LogisticsPaymentStorage.h"
#include "SyncQueries.h" // filterNotDeleted, filterNotSynced

Collection<LogisticsPayment> logisticsPaymentCollection(Database &db);
