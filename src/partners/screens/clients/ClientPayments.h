#pragma once

#include "data/Client.h"
#include "data/PaymentRecord.h"

#include <QDialog>

#include <optional>

class PartnersState;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The WhatsApp receipt of a payment: nine lines with the payment's amount and date, the
// client's balance now and the business name.
QString paymentReceiptMessage(const Client &client, const PaymentRecord &payment,
                              const QString &businessName);
// Opens the receipt in WhatsApp's chat with the client's phone (none: the recipient is chosen
// there); when no application takes it, the text is copied and the screen says so.
void sendPaymentReceiptWhatsApp(QWidget *screen, const Client &client, const PaymentRecord &payment,
                                const QString &businessName);

// "Saldar Deuda": the amount paid on the client's current account and its "Medio de pago".
// "Registrar Pago" stores it through the client repository; a text that is not an amount
// above 0, or more than is owed, is refused in the dialog, which stays open. Accepted once the
// payment is stored; from the submit on the button stays disabled, and every submit of one
// opening passes the same payment id.
class PayDebtDialog final : public QDialog
{
    Q_OBJECT

public:
    PayDebtDialog(PartnersState &state, const Client &client, QWidget *parent = nullptr);

    QLineEdit *amountField() const { return m_amount; }
    QPushButton *submitButton() const { return m_submit; }
    QString refusal() const;
    // The amount stored by the accepted dialog.
    std::optional<double> paid() const { return m_paid; }
    void submitDebtPayment();

private:
    void refuse(const QString &text);

    PartnersState &m_state;
    Client m_client;
    QString m_paymentId;
    QLineEdit *m_amount;
    QComboBox *m_method;
    QLabel *m_refusal;
    QPushButton *m_submit;
    std::optional<double> m_paid;
};

// Opens the dialog over the screen; after a stored payment the client takes the lowered
// balance, the client list, the client's payments and the cash views are read again, and the
// screen shows "Pago registrado correctamente". True when a payment was stored.
bool showPayDebtDialog(QWidget *screen, PartnersState &state, Client &client);
