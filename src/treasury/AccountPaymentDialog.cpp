/*
 * Asks for the amount and note of a payment against a current account, has it stored and reports
 * the result. The dialog itself stores nothing: confirm checks the input and calls the pay
 * function it was given, which returns whether the partner was still there. It accepts just after
 * that call succeeds, so a refused amount or a caught error leaves the input in place for another
 * try. Then runAccountPayment reads the kept result, refreshes the tab and picks the message.
 */
#include "AccountPaymentDialog.h"

#include "CashScreenKit.h"
#include "HubWidgets.h"
#include "TreasuryAmounts.h"
#include "TreasuryFailure.h"

#include "data/MessageError.h"
#include "data/Money.h"
#include "ui/Icons.h"
#include "ui/ModalDialog.h"
#include "ui/SnackBar.h"
#include "ui/TakenAmountHint.h"
#include "ui/WindowMetrics.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

AccountPaymentDialog::AccountPaymentDialog(const AccountPaymentWording &wording,
                                           const QString &name, double balance, Pay pay,
                                           QWidget *parent)
    : QDialog(parent),
      m_wording(wording),
      m_pay(std::move(pay)),
      m_amount(new QLineEdit(this)),
      m_amountError(cashLabel(kInvalidAmountMessage, QStringLiteral("paymentAmountError"), this)),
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
    // Proposes the whole balance; the text is selected at the end of the constructor, so that
    // typing replaces it.
    m_amount->setText(formatFixed(balance));
    // Both start hidden and are shown by confirm, which calls adjustSize because the dialog's
    // height changes with them.
    for (QLabel *message : {m_amountError, m_failure}) {
        message->setProperty("textRole", QStringLiteral("error"));
        message->hide();
    }
    auto *noteLabel = new QLabel(wording.noteLabel, this);
    noteLabel->setBuddy(m_note);
    m_note->setObjectName(QStringLiteral("paymentNote"));

    QPushButton *ok = coloredButton(wording.confirm, QStringLiteral("paymentConfirm"),
                                    wording.color, this);
    ok->setIcon(coloredIcon(IconKind::Check, Qt::white));
    connect(ok, &QPushButton::clicked, this, &AccountPaymentDialog::confirm);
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
    layout->addWidget(noteLabel);
    layout->addWidget(m_note);
    layout->addWidget(m_failure);
    layout->addSpacing(6);
    layout->addLayout(hubDialogActions(this, QStringLiteral("paymentCancel"), ok));
    setFixedWidth(int(dialogWidth(parent, 440)));
    m_amount->setFocus();
    m_amount->selectAll();
}

void AccountPaymentDialog::confirm()
{
    // No value means the text is not a positive amount. An earlier failure is hidden in either
    // case, so the two messages never show together.
    const std::optional<double> amount = readPositiveAmount(m_amount->text());
    m_amountError->setVisible(!amount);
    m_failure->hide();
    if (!amount) {
        adjustSize();
        return;
    }
    const QString note = m_note->text().trimmed();
    try {
        // An empty or blank note is passed as no value. The result is assigned only when the call
        // returns, not when it throws.
        m_existed = m_pay(*amount, note.isEmpty() ? std::nullopt : std::optional<QString>(note));
    } catch (const MessageError &e) {
        // The text of a MessageError is shown as it is; other exceptions are worded by failureText
        // with the action that failed.
        m_failure->setText(e.message());
        m_failure->show();
        adjustSize();
        return;
    } catch (const std::exception &e) {
        m_failure->setText(failureText(m_wording.failedAction, e));
        m_failure->show();
        adjustSize();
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
    // The tab can be deleted while the dialog runs or during the refresh, so the guard is tested
    // after each of them.
    QPointer<QWidget> guard(tab);
    ModalDialog<AccountPaymentDialog> dialog(wording, name, balance, pay, tab);
    if (!dialog.exec() || !guard)
        return;
    const bool existed = dialog->partnerExisted();
    const double paid = dialog->paidAmount();
    refresh();
    if (!guard)
        return;
    // The dialog was accepted in both cases; this flag tells a registered payment from a partner
    // that is gone, which is reported as an error.
    if (existed)
        showSnackBar(tab,
                     successPrefix + formatFixed(paid) + QStringLiteral(" registrado para ") + name,
                     SnackKind::Success);
    else
        showSnackBar(tab, goneMessage, SnackKind::Error);
}
