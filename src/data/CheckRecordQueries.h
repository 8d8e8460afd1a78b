#pragma once

#include "CheckRecordStorage.h"
#include "Collection.h"

Collection<CheckRecord> checkRecordCollection(Database &db);

// Latest paymentDate first.
Query<CheckRecord> sortChecksByPaymentDateDesc(Query<CheckRecord> query);
