#pragma once

#include "Collection.h"
#include "SupplierStorage.h"
#include "SyncQueries.h"

Collection<Supplier> supplierCollection(Database &db);

Query<Supplier> filterSuppliersNotDeleted(Query<Supplier> query);
Query<Supplier> filterSuppliersNotSynced(Query<Supplier> query);
