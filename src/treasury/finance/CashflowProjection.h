#pragma once

#include "FinanceSummaries.h"

#include "data/CardTransaction.h"
#include "data/CheckRecord.h"
#include "data/PurchaseOrder.h"
#include "data/Supplier.h"

#include <QList>

// The dated money to come in and go out: third-party cheques in portfolio or deposited, own
// cheques to be debited, pending card coupons and the due purchase orders of the suppliers
// still owed (owedSuppliers: SupplierDebtsState's list; a supplier absent from it owes nothing,
// so its invoices are paid). No date window: overdue items are listed and counted. Entries
// are sorted by instant; an absent amount counts 0.
CashflowProjection buildCashflowProjection(const QList<CheckRecord> &cheques,
                                           const QList<CardTransaction> &coupons,
                                           const QList<PurchaseOrder> &dueOrders,
                                           const QList<Supplier> &owedSuppliers);
