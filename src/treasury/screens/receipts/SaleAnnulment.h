#pragma once

#include "treasury/cash/ShiftReceiptActions.h"

#include "data/Sale.h"

#include <QDialog>

struct CashScreenContext;
class QLineEdit;
class QPushButton;

// "¿Anular esta Venta?": "Sí, Anular Venta" creates the internal credit note and, once the
// cash views are read again, closes the dialog (accepted); a failure keeps it open with
// "Error: " and the text in a red message. The button is disabled while the note is made.
class CancelSaleDialog final : public QDialog
{
    Q_OBJECT

public:
    CancelSaleDialog(const CashScreenContext &context, const Sale &sale, QWidget *parent = nullptr);

    // What the annulment gave, once accepted.
    const std::optional<CashAnnulment> &annulment() const { return m_annulment; }

private:
    void confirm();

    const CashScreenContext &m_context;
    Sale m_sale;
    std::optional<CashAnnulment> m_annulment;
    QLineEdit *m_reason;
    QPushButton *m_confirm;
};

// Without "pos.refund" the "Permiso requerido" notice; otherwise the dialog over the screen
// and, after the annulment, "✅ Venta #… anulada y stock reintegrado." over the screen, with
// the voucher the note gave and what the cashier must still do when there is any.
void annulSaleFromCashRegister(QWidget *screen, const CashScreenContext &context, const Sale &sale);
