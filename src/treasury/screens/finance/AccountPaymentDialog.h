#pragma once

#include "treasury/AccountPayment.h"

#include <QColor>
#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The texts of a payment against a current account: a supplier paid, a client collected from.
struct AccountPaymentWording
{
    QString titlePrefix;   // "Pago a Proveedor: "
    QString balancePrefix; // "Saldo a Pagar: $"
    QString amountLabel;   // "Monto a Pagar ($)"
    QString noteLabel;     // "Nota / Medio de Pago"
    QString confirm;       // "Registrar Pago"
    QString failedAction;  // "registrar el pago"
    QColor color;
};

// Asks how much of a partner's balance is paid (the whole balance to start with), how
// ("Medio de pago", "Efectivo" to start with) and a note. An amount that is not a number, or
// not above 0, is refused under the field; a refusal or a failure of pay is shown in the
// dialog, which stays open. pay answers whether the partner still existed; the dialog is
// accepted once it has answered, and takes no second submit meanwhile. Every submit of one
// opening passes the same payment id.
class AccountPaymentDialog final : public QDialog
{
    Q_OBJECT

public:
    using Pay = std::function<bool(double amount, const std::optional<QString> &note,
                                   const AccountPaymentDetails &details)>;

    AccountPaymentDialog(const AccountPaymentWording &wording, const QString &name, double balance,
                         Pay pay, QWidget *parent = nullptr);

    double paidAmount() const { return m_paid; }
    bool partnerExisted() const { return m_existed; }

private:
    void confirm();

    const AccountPaymentWording &m_wording;
    Pay m_pay;
    QString m_paymentId;
    QLineEdit *m_amount;
    QLabel *m_amountError;
    QComboBox *m_method;
    QLineEdit *m_note;
    QPushButton *m_confirm;
    QLabel *m_failure;
    double m_paid = 0;
    bool m_existed = false;
};

// Runs the dialog over the tab; after a payment refreshes the hub's lists and tells the user:
// success + the amount + " registrado para " + name in the colour, or in red that the
// partner is gone.
void runAccountPayment(QWidget *tab, const AccountPaymentWording &wording, const QString &name,
                       double balance, const AccountPaymentDialog::Pay &pay,
                       const QString &successPrefix, const QString &goneMessage,
                       const std::function<void()> &refresh);
