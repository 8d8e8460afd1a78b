/*
 * Takes a payment on a client's debt and words the receipt for it. showPayDebtDialog runs the
 * dialog, whose submit checks the typed amount and stores the payment through the client
 * repository; a refusal is shown inside the dialog and leaves it open for another try. Once the
 * dialog is accepted, the caller's client gets the lowered balance first, and the shared lists
 * that depend on it are invalidated after that. The receipt functions are separate and work from
 * any client and payment passed in.
 */
#include "ClientPayments.h"

#include "partners/clients/PartnersState.h"

#include "app/TextFormat.h"
#include "data/MessageError.h"
#include "data/Money.h"
#include "data/NewSyncId.h"
#include "pos/cart/AllClients.h"
#include "treasury/TreasuryAmounts.h"
#include "treasury/TreasuryFailure.h"
#include "treasury/TreasuryState.h"
#include "treasury/screens/cash/CashScreenKit.h"
#include "treasury/screens/finance/AccountPaymentMethodBox.h"
#include "ui/ModalDialog.h"
#include "ui/SnackBar.h"
#include "ui/TakenAmountHint.h"
#include "ui/WhatsAppChat.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The balance comes from the client and not from the payment, so a receipt sent for an old payment
// still states the balance the client holds at that moment. WhatsApp shows text between asterisks
// in bold, and the empty strings become blank lines.
QString paymentReceiptMessage(const Client &client, const PaymentRecord &payment,
                              const QString &businessName)
{
    return QStringList{
        QStringLiteral("Hola *") + client.name + QStringLiteral("* 👋"),
        QString(),
        QStringLiteral("Confirmamos la recepción de tu pago:"),
        QStringLiteral("💰 *Monto abonado:* ") + moneyText(payment.amount),
        QStringLiteral("📅 *Fecha:* ") + dateTimeText(payment.date),
        QStringLiteral("📊 *Saldo actual:* ") + moneyText(client.balance),
        QString(),
        QStringLiteral("¡Muchas gracias por tu pago! 🤝"),
        QStringLiteral("*") + businessName + QStringLiteral("*"),
    }
        .join(QLatin1Char('\n'));
}

void sendPaymentReceiptWhatsApp(QWidget *screen, const Client &client, const PaymentRecord &payment,
                                const QString &businessName)
{
    openWhatsAppChat(screen, client.phone.value_or(QString()),
                     paymentReceiptMessage(client, payment, businessName));
}

PayDebtDialog::PayDebtDialog(PartnersState &state, const Client &client, QWidget *parent)
    : QDialog(parent),
      m_state(state),
      m_client(client),
      m_paymentId(newSyncId()),
      m_amount(new QLineEdit(this)),
      m_method(accountPaymentMethodBox(this)),
      m_refusal(new QLabel(this))
{
    setObjectName(QStringLiteral("payDebtDialog"));
    setWindowTitle(QStringLiteral("Saldar Deuda"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(12);
    auto *title = new QLabel(QStringLiteral("Saldar Deuda"), this);
    title->setProperty("textRole", QStringLiteral("title"));
    layout->addWidget(title);
    auto *debt = new QLabel(QStringLiteral("Deuda actual: ") + moneyText(client.balance), this);
    debt->setObjectName(QStringLiteral("currentDebt"));
    layout->addWidget(debt);
    auto *label = new QLabel(QStringLiteral("Monto a pagar"), this);
    label->setProperty("textRole", QStringLiteral("muted"));
    layout->addWidget(label);
    m_amount->setObjectName(QStringLiteral("paymentAmount"));
    m_amount->setPlaceholderText(QStringLiteral("$ "));
    m_amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_amount->setMinimumHeight(40);
    m_amount->setMinimumWidth(280);
    // The currency sign is a label laid over the field and not part of its text, so the submit
    // reads only what was typed. The text margin keeps the input clear of it: a label 14 px wide
    // gives a margin of 22 px.
    auto *prefix = new QLabel(QStringLiteral("$ "), m_amount);
    prefix->setProperty("textRole", QStringLiteral("muted"));
    m_amount->setTextMargins(prefix->sizeHint().width() + 8, 0, 0, 0);
    prefix->move(8, 0);
    prefix->setFixedHeight(40);
    layout->addWidget(m_amount);
    layout->addWidget(new TakenAmountHint(m_amount, this));
    auto *methodLabel = new QLabel(QStringLiteral("Medio de pago"), this);
    methodLabel->setProperty("textRole", QStringLiteral("muted"));
    methodLabel->setBuddy(m_method);
    layout->addWidget(methodLabel);
    m_method->setMinimumHeight(40);
    layout->addWidget(m_method);
    m_refusal->setObjectName(QStringLiteral("paymentRefusal"));
    m_refusal->setProperty("textRole", QStringLiteral("error"));
    // Refusals can carry the message of an exception, and plain text keeps any markup in it from
    // being interpreted.
    m_refusal->setTextFormat(Qt::PlainText);
    m_refusal->setWordWrap(true);
    m_refusal->hide();
    layout->addWidget(m_refusal);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton *cancel = cashButton(QStringLiteral("Cancelar"), QStringLiteral("cancelPayment"),
                                     QStringLiteral("text"), this);
    m_submit = cashButton(QStringLiteral("Registrar Pago"), QStringLiteral("registerPayment"),
                          QStringLiteral("filled"), this);
    buttons->addWidget(cancel);
    buttons->addWidget(m_submit);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_submit, &QPushButton::clicked, this, &PayDebtDialog::submitDebtPayment);
    connect(m_amount, &QLineEdit::returnPressed, this, &PayDebtDialog::submitDebtPayment);
    // textEdited fires for the user's typing but not for setText, so a refusal disappears as soon
    // as the amount is being corrected.
    connect(m_amount, &QLineEdit::textEdited, m_refusal, &QWidget::hide);
    layout->addLayout(buttons);
}

// The label keeps its old text when hidden, so its hidden state decides whether a refusal stands.
// isHidden also answers correctly before the dialog is on screen, where isVisible would be false
// regardless.
QString PayDebtDialog::refusal() const
{
    return m_refusal->isHidden() ? QString() : m_refusal->text();
}

void PayDebtDialog::refuse(const QString &text)
{
    m_refusal->setText(text);
    m_refusal->show();
}

void PayDebtDialog::submitDebtPayment()
{
    // Enter in the amount field comes here without passing through the button, so the button's
    // state has to be checked here as well.
    if (!m_submit->isEnabled())
        return;
    const std::optional<double> amount = readPositiveAmount(m_amount->text());
    if (!amount) {
        refuse(kInvalidAmountMessage);
        return;
    }
    // Disabled before the repository is called; each refusal below enables it again so that the
    // user can retry.
    m_submit->setEnabled(false);
    try {
        if (!m_state.clients().registerClientPayment(m_client.id, *amount,
                                                     {m_method->currentText(), m_paymentId})) {
            m_submit->setEnabled(true);
            refuse(QStringLiteral("El cliente ya no existe."));
            return;
        }
    } catch (const MessageError &error) {
        // The text of a MessageError is shown unchanged, while other exceptions are worded by
        // failureText together with the action that failed.
        m_submit->setEnabled(true);
        refuse(error.message());
        return;
    } catch (const std::exception &error) {
        m_submit->setEnabled(true);
        refuse(failureText(QStringLiteral("registrar el pago"), error));
        return;
    }
    // Stays disabled: the stored payment is not taken twice while the dialog closes.
    m_paid = amount;
    // m_paid is set before this call, because showPayDebtDialog dereferences paid() without a
    // check once exec() reports acceptance.
    accept();
}

bool showPayDebtDialog(QWidget *screen, PartnersState &state, Client &client)
{
    ModalDialog<PayDebtDialog> dialog(state, client, screen);
    if (!dialog.exec())
        return false;
    // The new balance is worked out here instead of being read back: a debt of 1500 with 500 paid
    // leaves 1000 in the caller's client.
    const double paid = *dialog->paid();
    // The repository refuses more than is owed, so nothing is lost to the floor at 0.
    client.balance = std::max(0.0, roundHalfAwayFromZero(client.balance - paid));
    // Invalidated only after the balance was lowered, so that a listener which redraws from the
    // same client object finds the new figure.
    state.clientList().invalidate();
    state.clientPayments(client.id).invalidate();
    refreshCashViews(state.treasury());
    showSnackBar(screen, QStringLiteral("Pago registrado correctamente"), SnackKind::Success);
    return true;
}
