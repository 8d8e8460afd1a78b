#pragma once

#include "SupplierDialogKit.h"

#include "data/Supplier.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Saldar Deuda": pays the supplier through the repository, with its "Medio de pago". The
// amount starts at the balance; a text that is not an amount above 0, or one above the
// balance, is refused in the dialog, which then stays open. From the submit on the button
// stays disabled, and every submit of one opening passes the same payment id.
class SupplierPaymentDialog final : public SupplierDialog
{
    Q_OBJECT

public:
    SupplierPaymentDialog(const Supplier &supplier, QWidget *parent);

    // "Registrar Pago": true when the payment was stored (the dialog is then accepted).
    bool submit();

private:
    Supplier m_supplier;
    QString m_paymentId;
    QLineEdit *m_amount;
    QComboBox *m_method;
    QLineEdit *m_note;
    QLabel *m_error;
    QPushButton *m_submit;
};

// Opens the dialog over the widget; on a stored payment shows "¡Pago registrado con éxito!".
void showSupplierPaymentDialog(QWidget *over, const Supplier &supplier);
