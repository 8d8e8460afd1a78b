#pragma once

#include "data/storage/Collection.h"
#include "SupplierStorage.h"
#include "data/storage/SyncQueries.h"

Collection<Supplier> supplierCollection(Database &db);

Query<Supplier> filterSuppliersNotDeleted(Query<Supplier> query);
// The names of the suppliers not deleted, as stored.
QStringList liveSupplierNames(Database &db);
Query<Supplier> filterSuppliersNotSynced(Query<Supplier> query);
// The balance is above the amount.
Query<Supplier> filterSuppliersOwedAbove(Query<Supplier> query, double amount);
// Largest balance first.
Query<Supplier> sortSuppliersByBalanceDesc(Query<Supplier> query);
