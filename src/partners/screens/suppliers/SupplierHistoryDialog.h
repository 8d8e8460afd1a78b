#pragma once

#include "SupplierDialogKit.h"

#include "data/Supplier.h"

class QTabWidget;

// "Historial": the supplier's purchases (each opening onto its attachment and lines) and its
// payments, in two tabs, from their holders.
class SupplierHistoryDialog final : public SupplierDialog
{
    Q_OBJECT

public:
    SupplierHistoryDialog(const Supplier &supplier, QWidget *parent);

    QTabWidget *tabs() const { return m_tabs; }

private:
    QTabWidget *m_tabs;
};

void showSupplierHistory(QWidget *over, const Supplier &supplier);
