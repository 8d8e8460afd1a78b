#pragma once

#include "SupplierDialogKit.h"

#include "data/PurchaseOrder.h"

#include <QList>

// "Facturas por Vencer / En Mora": the purchases on credit falling due, overdue ones marked.
class DuePurchasesDialog final : public SupplierDialog
{
    Q_OBJECT

public:
    DuePurchasesDialog(const QList<PurchaseOrder> &purchases, DateTime now, QWidget *parent);
};

void showDuePurchases(QWidget *over, const QList<PurchaseOrder> &purchases);
