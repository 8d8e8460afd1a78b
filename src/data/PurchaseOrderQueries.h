#pragma once

#include "Collection.h"
#include "PurchaseOrderStorage.h"

Collection<PurchaseOrder> purchaseOrderCollection(Database &db);

// date between from and to, both included.
Query<PurchaseOrder> filterPurchaseOrdersBetween(Query<PurchaseOrder> query, DateTime from,
                                                 DateTime to);
// Earliest due date first; purchases without a due date come before all others.
Query<PurchaseOrder> sortPurchaseOrdersByDueDate(Query<PurchaseOrder> query);
