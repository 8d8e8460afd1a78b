#pragma once

#include "Collection.h"
#include "SupplierPaymentStorage.h"

Collection<SupplierPayment> supplierPaymentCollection(Database &db);

// date on or after the given time.
Query<SupplierPayment> filterSupplierPaymentsAfter(Query<SupplierPayment> query, DateTime time);
