/*
 * Takes a payment to one supplier and records it through the repository. The constructor lays out
 * the current debt, an amount field filled with the full balance, the payment method and an
 * optional note; submit() checks the amount, stores the payment and accepts the dialog. A refusal
 * shows its text in the error label and leaves the dialog open for another try. The button's
 * disabled state doubles as the mark that a submit is under way or done.
 */
#include "SupplierPaymentDialog.h"

#include "partners/suppliers/SupplierState.h"

#include "data/Money.h"
#include "data/NewSyncId.h"
#include "treasury/TreasuryAmounts.h"
#include "treasury/screens/cash/CashScreenKit.h"
#include "treasury/screens/finance/AccountPaymentMethodBox.h"
#include "ui/ModalDialog.h"
#include "ui/SnackBar.h"
#include "ui/StyledTextField.h"
#include "ui/TakenAmountHint.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SupplierPaymentDialog::SupplierPaymentDialog(const Supplier &supplier, QWidget *parent)
    : SupplierDialog(parent, QStringLiteral("supplierPaymentDialog"), IconKind::Wallet,
                     IconTone::Success, QStringLiteral("Saldar Deuda: ") + supplier.name, 420),
      m_supplier(supplier),
      m_paymentId(newSyncId())
{
    // The debt shown and the starting amount come from the supplier as handed over at opening;
    // they do not follow a balance that changes while the dialog is open.
    body()->addWidget(cashLabel(QStringLiteral("Deuda Actual: ") + moneyText(supplier.balance),
                                QStringLiteral("paymentDebt"), this,
                                QStringLiteral("color: #D32F2F; font-weight: bold;")));
    auto *amount = new StyledTextField(
        {.label = QStringLiteral("Monto a pagar"), .icon = IconKind::Wallet}, this);
    m_amount = amount->lineEdit();
    m_amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_amount->setObjectName(QStringLiteral("paymentAmount"));
    m_amount->setText(formatFixed(supplier.balance));
    body()->addWidget(amount);
    body()->addWidget(new TakenAmountHint(m_amount, this));
    auto *methodLabel = cashLabel(QStringLiteral("Medio de pago"),
                                  QStringLiteral("paymentMethodLabel"), this);
    methodLabel->setProperty("textRole", QStringLiteral("muted"));
    m_method = accountPaymentMethodBox(this);
    methodLabel->setBuddy(m_method);
    body()->addWidget(methodLabel);
    body()->addWidget(m_method);
    auto *note = new StyledTextField(
        {.label = QStringLiteral("Nota (Opcional)"), .icon = IconKind::Description}, this);
    m_note = note->lineEdit();
    m_note->setObjectName(QStringLiteral("paymentNote"));
    body()->addWidget(note);
    m_error = cashLabel(QString(), QStringLiteral("paymentError"), this);
    m_error->setProperty("textRole", QStringLiteral("error"));
    m_error->hide();
    body()->addWidget(m_error);

    connect(addButton(QStringLiteral("Cancelar"), QStringLiteral("paymentCancel"),
                      QStringLiteral("text")),
            &QPushButton::clicked, this, &QDialog::reject);
    m_submit = coloredButton(QStringLiteral("Registrar Pago"), QStringLiteral("paymentSubmit"),
                             QColor(0x43, 0xA0, 0x47), this);
    addButtonWidget(m_submit);
    connect(m_submit, &QPushButton::clicked, this, &SupplierPaymentDialog::submit);
}

bool SupplierPaymentDialog::submit()
{
    // submit() can be called without a click, so the button's state is checked here too. It is
    // disabled from just before the repository call, which makes a second call return false
    // instead of reaching the repository again.
    if (!m_submit->isEnabled())
        return false;
    // Each refusal goes through here because it must also enable the button again; otherwise the
    // check above would turn down the next try.
    const auto refuse = [this](const QString &text) {
        m_error->setText(text);
        m_error->show();
        m_submit->setEnabled(true);
        return false;
    };
    const std::optional<double> amount = readPositiveAmount(m_amount->text());
    if (!amount)
        return refuse(kInvalidAmountMessage);
    // A note of only spaces trims to empty and is passed as no note at all, not as an empty text.
    const QString note = m_note->text().trimmed();
    m_submit->setEnabled(false);
    // A failed payment is known by its exception; a normal return counts as stored, so accept()
    // has to stay after the try block.
    try {
        SupplierState::instance().repository().paySupplier(
            m_supplier.id, *amount, note.isEmpty() ? std::nullopt : std::optional<QString>(note),
            {m_method->currentText(), m_paymentId});
    } catch (const std::exception &e) {
        return refuse(actionFailureText(QStringLiteral("registrar el pago"), e));
    }
    accept();
    return true;
}

void showSupplierPaymentDialog(QWidget *over, const Supplier &supplier)
{
    ModalDialog<SupplierPaymentDialog> dialog(supplier, over);
    // exec() gives a nonzero result after accept(), which submit() reaches on success alone, so
    // cancelling shows no message.
    if (dialog.exec())
        showSnackBar(over, QStringLiteral("¡Pago registrado con éxito!"), SnackKind::Success);
}
