#pragma once

#include "pos/checkout/CheckoutState.h"

#include <QFrame>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Green "Vuelto a entregar:" while the amount received covers the rest, red "Falta recibir:"
// below it, with the amount of the difference.
class ChangeIndicator final : public QFrame
{
    Q_OBJECT

public:
    explicit ChangeIndicator(QWidget *parent = nullptr);
    void setChange(double change);

private:
    QLabel *m_caption;
    QLabel *m_amount;
};

// The details of one payment method, written straight into the checkout's state; edited()
// follows every change, so the dialog can derive its figures again and call refresh().
class CheckoutPanel : public QFrame
{
    Q_OBJECT

public:
    CheckoutPanel(CheckoutState &state, const QString &objectName, QWidget *parent);
    virtual void refresh(const CheckoutAmounts &amounts) = 0;

Q_SIGNALS:
    void edited();

protected:
    // Keeps the field's text on the state's, without moving the cursor while it already matches.
    static void syncText(QLineEdit *field, const QString &text);
    void bindText(QLineEdit *field, QString CheckoutState::*member);

    CheckoutState &m_state;
};

// "Efectivo": the amount received, its quick buttons, the change and what enters the cash.
class CashPanel final : public CheckoutPanel
{
    Q_OBJECT

public:
    CashPanel(CheckoutState &state, QWidget *parent);
    void refresh(const CheckoutAmounts &amounts) override;

private:
    // A quick button's amount counts as the cashier's own.
    void writeReceived(const QString &text);

    QLineEdit *m_received;
    ChangeIndicator *m_change;
    QLabel *m_note;
};

// "Cheque": bank, number, issuer, tax rate, the payment date and the net.
class ChequePanel final : public CheckoutPanel
{
    Q_OBJECT

public:
    ChequePanel(CheckoutState &state, QWidget *parent);
    void refresh(const CheckoutAmounts &amounts) override;

private:
    void pickPaymentDate();

    QLineEdit *m_taxRate;
    QPushButton *m_date;
    QLabel *m_tax;
    QLabel *m_net;
};

// "Tarjeta Débito" and "Tarjeta Crédito": brand, terminal or instalments, coupon, commission.
class CardPanel final : public CheckoutPanel
{
    Q_OBJECT

public:
    CardPanel(CheckoutState &state, QWidget *parent);
    void refresh(const CheckoutAmounts &amounts) override;

private:
    QLabel *m_heading;
    QWidget *m_terminalColumn;
    QWidget *m_instalmentsColumn;
    QComboBox *m_instalments;
    QLineEdit *m_rate;
    QLabel *m_commission;
    QLabel *m_net;
    QLabel *m_settlement;
};
