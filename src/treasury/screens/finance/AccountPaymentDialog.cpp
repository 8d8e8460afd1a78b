/*
 * Collects an amount, a method and a note, hands them to a callback, and closes only when the
 * callback returns without throwing. confirm() is the single path for a submit, and the enabled
 * state of its button doubles as the lock against a second one. runAccountPayment wraps the whole
 * exchange: it shows the dialog, reads the result, refreshes the caller's lists and then reports
 * the outcome, checking after each step that can run foreign code whether the tab still exists.
 */
#include "AccountPaymentDialog.h"

#include "AccountPaymentMethodBox.h"
#include "HubWidgets.h"
#include "treasury/TreasuryAmounts.h"
#include "treasury/TreasuryFailure.h"
#include "treasury/screens/cash/CashScreenKit.h"

#include "data/MessageError.h"
#include "data/Money.h"
#include "data/NewSyncId.h"
#include "ui/Icons.h"
#include "ui/ModalDialog.h"
#include "ui/SnackBar.h"
#include "ui/TakenAmountHint.h"
#include "ui/WindowMetrics.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

// The wording is held by reference and read again when a payment fails, so it must outlive the
// dialog. The payment id is created here, once for each dialog, and not in confirm(), so that a
// retry after a failure carries the same id.
AccountPaymentDialog::AccountPaymentDialog(const AccountPaymentWording &wording,
                                           const QString &name, double balance, Pay pay,
                                           QWidget *parent)
    : QDialog(parent),
      m_wording(wording),
      m_pay(std::move(pay)),
      m_paymentId(newSyncId()),
      m_amount(new QLineEdit(this)),
      m_amountError(cashLabel(kInvalidAmountMessage, QStringLiteral("paymentAmountError"), this)),
      m_method(accountPaymentMethodBox(this)),
      m_note(new QLineEdit(this)),
      m_failure(cashLabel({}, QStringLiteral("paymentFailure"), this))
{
    setObjectName(QStringLiteral("accountPaymentDialog"));
    setWindowTitle(wording.titlePrefix + name);
    auto *title = cashLabel(wording.titlePrefix + name, QStringLiteral("paymentTitle"), this);
    title->setProperty("textRole", QStringLiteral("title"));
    auto *owed =
        cashLabel(wording.balancePrefix + formatFixed(balance), QStringLiteral("paymentBalance"),
                  this, QStringLiteral("font-weight: bold; color: %1;").arg(wording.color.name()));
    auto *amountLabel = new QLabel(wording.amountLabel, this);
    amountLabel->setBuddy(m_amount);
    m_amount->setObjectName(QStringLiteral("paymentAmount"));
    m_amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_amount->addAction(coloredIcon(IconKind::Wallet, wording.color), QLineEdit::LeadingPosition);
    m_amount->setText(formatFixed(balance));
    // Both messages start hidden; confirm() shows them when needed and then resizes the dialog to
    // fit.
    for (QLabel *message : {m_amountError, m_failure}) {
        message->setProperty("textRole", QStringLiteral("error"));
        message->hide();
    }
    auto *methodLabel = new QLabel(QStringLiteral("Medio de pago"), this);
    methodLabel->setBuddy(m_method);
    auto *noteLabel = new QLabel(wording.noteLabel, this);
    noteLabel->setBuddy(m_note);
    m_note->setObjectName(QStringLiteral("paymentNote"));

    m_confirm = coloredButton(wording.confirm, QStringLiteral("paymentConfirm"), wording.color,
                              this);
    m_confirm->setIcon(coloredIcon(IconKind::Check, Qt::white));
    connect(m_confirm, &QPushButton::clicked, this, &AccountPaymentDialog::confirm);
    // Enter in the amount field submits without going through the button, which is why confirm()
    // checks the button's state itself.
    connect(m_amount, &QLineEdit::returnPressed, this, &AccountPaymentDialog::confirm);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 22, 24, 18);
    layout->setSpacing(8);
    layout->addWidget(title);
    layout->addWidget(owed);
    layout->addSpacing(6);
    layout->addWidget(amountLabel);
    layout->addWidget(m_amount);
    layout->addWidget(new TakenAmountHint(m_amount, this));
    layout->addWidget(m_amountError);
    layout->addWidget(methodLabel);
    layout->addWidget(m_method);
    layout->addWidget(noteLabel);
    layout->addWidget(m_note);
    layout->addWidget(m_failure);
    layout->addSpacing(6);
    layout->addLayout(hubDialogActions(this, QStringLiteral("paymentCancel"), m_confirm));
    setFixedWidth(int(dialogWidth(parent, 440)));
    // The prefilled balance is selected, so typing replaces it for a partial payment while Enter
    // accepts it whole.
    m_amount->setFocus();
    m_amount->selectAll();
}

void AccountPaymentDialog::confirm()
{
    // The button is disabled while a payment runs and stays so after success, so a further submit
    // is ignored in both cases.
    if (!m_confirm->isEnabled())
        return;
    const std::optional<double> amount = readPositiveAmount(m_amount->text());
    // Shows the message for an unreadable amount and also clears it once a later attempt is valid.
    m_amountError->setVisible(!amount);
    m_failure->hide();
    if (!amount) {
        adjustSize();
        return;
    }
    const QString note = m_note->text().trimmed();
    // Enabling the button again is what permits another try; without it the guard at the top would
    // refuse every later submit.
    const auto fail = [this](const QString &text) {
        m_failure->setText(text);
        m_failure->show();
        m_confirm->setEnabled(true);
        adjustSize();
    };
    // Locked before the callback is called, in case the callback lets events through while it
    // works.
    m_confirm->setEnabled(false);
    try {
        // A blank note is passed as no note. False is a normal answer here, not a failure: it
        // means the partner no longer exists, and the dialog still closes.
        m_existed = m_pay(*amount, note.isEmpty() ? std::nullopt : std::optional<QString>(note),
                          {m_method->currentText(), m_paymentId});
    } catch (const MessageError &e) {
        fail(e.message());
        return;
    } catch (const std::exception &e) {
        // Other exceptions are worded by failureText from the action that failed, whereas a
        // MessageError brings its own text for the user.
        fail(failureText(m_wording.failedAction, e));
        return;
    }
    m_paid = *amount;
    accept();
}

void runAccountPayment(QWidget *tab, const AccountPaymentWording &wording, const QString &name,
                       double balance, const AccountPaymentDialog::Pay &pay,
                       const QString &successPrefix, const QString &goneMessage,
                       const std::function<void()> &refresh)
{
    // exec() runs its own event loop, in which the tab may be destroyed; the guard then turns null
    // and nothing below touches the tab.
    QPointer<QWidget> guard(tab);
    ModalDialog<AccountPaymentDialog> dialog(wording, name, balance, pay, tab);
    if (!dialog.exec() || !guard)
        return;
    // The results are copied before refresh, which is the caller's code and may itself lead to the
    // tab's removal, hence the second check of the guard.
    const bool existed = dialog->partnerExisted();
    const double paid = dialog->paidAmount();
    refresh();
    if (!guard)
        return;
    // The amount is mentioned only when the partner existed; otherwise the message is just that
    // the partner is gone.
    if (existed)
        showSnackBar(tab,
                     successPrefix + formatFixed(paid) + QStringLiteral(" registrado para ") + name,
                     SnackKind::Success);
    else
        showSnackBar(tab, goneMessage, SnackKind::Error);
}
