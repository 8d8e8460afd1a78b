#pragma once

#include "data/Sale.h"

#include <QDialog>

struct CashScreenContext;
class KeptChoiceBox;
class QLabel;
class QLineEdit;

// "Modificar Comprobante #…": the receiver and the recorded payment method. "Guardar Cambios"
// stores them and closes the dialog (accepted); a failure is shown in the dialog, which stays
// open. An authorised invoice shows its receiver read-only.
class EditReceiptDialog final : public QDialog
{
    Q_OBJECT

public:
    EditReceiptDialog(const CashScreenContext &context, const Sale &sale, QWidget *parent = nullptr);

private:
    void save();

    const CashScreenContext &m_context;
    Sale m_sale;
    QLineEdit *m_name;
    QLineEdit *m_document;
    KeptChoiceBox *m_vatCondition;
    KeptChoiceBox *m_paymentMethod;
    QLabel *m_error;
};

// The dialog over the screen; after a save the cash views are read again and
// "✅ Comprobante modificado correctamente." is shown.
void openEditReceiptDialog(QWidget *screen, const CashScreenContext &context, const Sale &sale);
