#pragma once

#include "data/storage/Collection.h"
#include "SupplierPaymentStorage.h"

Collection<SupplierPayment> supplierPaymentCollection(Database &db);

// date on or after the given time.
Query<SupplierPayment> filterSupplierPaymentsAfter(Query<SupplierPayment> query, DateTime time);

// The payments to one supplier.
Query<SupplierPayment> filterBySupplierId(Query<SupplierPayment> query, qint64 supplierId);
Query<SupplierPayment> sortSupplierPaymentsByDateDesc(Query<SupplierPayment> query);
// Reads only amount and paymentMethod.
Query<SupplierPayment> onlySupplierPaymentDrawerProperties(Query<SupplierPayment> query);
// The payment with that paymentId.
Query<SupplierPayment> filterSupplierPaymentsById(Query<SupplierPayment> query,
                                                  const QString &paymentId);
