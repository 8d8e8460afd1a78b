#pragma once

#include "SupplierDialogKit.h"

#include "data/Supplier.h"

class QLabel;
class QLineEdit;

// "Saldar Deuda": pays the supplier through the repository. The amount starts at the
// balance; a text that is not an amount above 0, or one above the balance, is refused in the
// dialog, which then stays open.
class SupplierPaymentDialog final : public SupplierDialog
{
    Q_OBJECT

public:
    SupplierPaymentDialog(const Supplier &supplier, QWidget *parent);

    // "Registrar Pago": true when the payment was stored (the dialog is then accepted).
    bool submit();

private:
    Supplier m_supplier;
    QLineEdit *m_amount;
    QLineEdit *m_note;
    QLabel *m_error;
};

// Opens the dialog over the widget; on a stored payment shows "¡Pago registrado con éxito!".
void showSupplierPaymentDialog(QWidget *over, const Supplier &supplier);
