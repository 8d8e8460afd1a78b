#pragma once

#include "data/storage/Collection.h"
#include "PurchaseOrderStorage.h"

Collection<PurchaseOrder> purchaseOrderCollection(Database &db);

// date between from and to, both included.
Query<PurchaseOrder> filterPurchaseOrdersBetween(Query<PurchaseOrder> query, DateTime from,
                                                 DateTime to);
// Earliest due date first; purchases without a due date come before all others.
Query<PurchaseOrder> sortPurchaseOrdersByDueDate(Query<PurchaseOrder> query);

// The purchases of one supplier.
Query<PurchaseOrder> filterBySupplierId(Query<PurchaseOrder> query, qint64 supplierId);
Query<PurchaseOrder> sortPurchasesByDateDesc(Query<PurchaseOrder> query);
// Purchases that have a due date.
Query<PurchaseOrder> filterPurchaseOrdersWithDueDate(Query<PurchaseOrder> query);
