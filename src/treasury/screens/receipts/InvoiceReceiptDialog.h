#pragma once

#include "data/BusinessProfile.h"
#include "data/Client.h"
#include "data/Sale.h"

#include <QDialog>

struct CashScreenContext;
class KeptChoiceBox;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// "Facturar Comprobante X en ARCA": the letter, the receiver, and "AUTORIZAR EN ARCA", which
// invoices the sale and closes the dialog (accepted) with the invoiced sale; a failure is
// shown in the dialog, which stays open with its buttons enabled again.
class InvoiceReceiptDialog final : public QDialog
{
    Q_OBJECT

public:
    InvoiceReceiptDialog(const CashScreenContext &context, const Sale &sale, const BusinessProfile &profile,
                         const QList<Client> &clients, QWidget *parent = nullptr);

    QString letter() const { return m_letter; }
    const std::optional<Sale> &invoiced() const { return m_invoiced; }

private:
    void chooseLetter(const QString &letter);
    void authorize();
    void setBusy(bool busy);
    void showError(const QString &text);

    const CashScreenContext &m_context;
    Sale m_sale;
    QList<Client> m_clients;
    QString m_letter;
    std::optional<Sale> m_invoiced;
    QButtonGroup *m_letters;
    QLineEdit *m_document;
    QLabel *m_documentLabel;
    KeptChoiceBox *m_vatCondition;
    QLineEdit *m_name;
    QLabel *m_letterANote;
    QLabel *m_error;
    QWidget *m_busy;
    QPushButton *m_cancel;
    QPushButton *m_authorize;
};

// Without "billing.arca" the "Permiso requerido" notice; without ARCA billing enabled
// "ARCA No Activado"; otherwise the dialog and, after the invoice, the green message and the
// receipt dialog of the invoiced sale.
void openInvoiceReceiptDialog(QWidget *screen, const CashScreenContext &context, const Sale &sale);
