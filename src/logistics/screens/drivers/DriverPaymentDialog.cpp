/*
 * Takes a payment to one driver: the constructor builds the form, and registerPayment() reads the
 * amount, writes the payment through the drivers repository and either shows the reason it failed
 * or accepts the dialog. The driver is kept as an id, while the balance is just shown and not
 * stored. A caller reads paid() after acceptance; until then it is 0.
 */
#include "DriverPaymentDialog.h"

#include "LogisticsField.h"
#include "logistics/LogisticsState.h"

#include "data/Money.h"
#include "data/storage/DatabaseError.h"
#include "ui/TakenAmountHint.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

DriverPaymentDialog::DriverPaymentDialog(const LogisticsProvider &driver, double balance,
                                         QWidget *parent)
    : QDialog(parent), m_driverId(driver.id)
{
    setObjectName(QStringLiteral("driverPaymentDialog"));
    setWindowTitle(QStringLiteral("Registrar Pago a Chofer"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    auto *title = new QLabel(QStringLiteral("Registrar Pago a Chofer"), this);
    title->setProperty("textRole", QStringLiteral("title"));
    layout->addWidget(title);
    auto *current = new QLabel(QStringLiteral("Balance actual: ") + moneyText(balance), this);
    current->setObjectName(QStringLiteral("paymentBalance"));
    layout->addWidget(current);
    m_amount = new LogisticsField(QStringLiteral("Monto a pagar"), QStringLiteral("paymentAmount"),
                                  this);
    m_amount->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    layout->addWidget(m_amount);
    layout->addWidget(new TakenAmountHint(m_amount->lineEdit(), this));
    m_description = new LogisticsField(QStringLiteral("Descripción"),
                                       QStringLiteral("paymentDescription"), this);
    m_description->setText(QStringLiteral("Pago por servicios logísticos"));
    layout->addWidget(m_description);
    m_failure = new QLabel(this);
    m_failure->setObjectName(QStringLiteral("paymentFailure"));
    m_failure->setProperty("textRole", QStringLiteral("error"));
    m_failure->setTextFormat(Qt::PlainText);
    m_failure->setWordWrap(true);
    m_failure->hide();
    layout->addWidget(m_failure);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cancelPayment"));
    // ActionRole makes the button box emit neither accepted nor rejected for this button, so a
    // click does not close the dialog by itself. registerPayment() decides whether to call
    // accept().
    QPushButton *pay = buttons->addButton(QStringLiteral("REGISTRAR PAGO"),
                                          QDialogButtonBox::ActionRole);
    pay->setObjectName(QStringLiteral("registerPayment"));
    pay->setProperty("variant", QStringLiteral("filled"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(pay, &QPushButton::clicked, this, &DriverPaymentDialog::registerPayment);
    layout->addWidget(buttons);
    m_amount->lineEdit()->setFocus();
}

void DriverPaymentDialog::registerPayment()
{
    // With true, 0 is refused as well as negatives and text that is no number. The field then
    // shows its own message, so returning is enough here.
    const std::optional<double> amount = readTypedAmount(m_amount, true);
    if (!amount)
        return;
    // A refusal by the repository and a thrown database error end in the same label, the latter
    // with a prefix.
    QString failure;
    try {
        const Outcome outcome = LogisticsState::instance().drivers().registerDriverPayment(
            m_driverId, m_description->text(), *amount);
        if (!outcome.succeeded)
            failure = outcome.message;
    } catch (const DatabaseError &e) {
        failure = QStringLiteral("No se pudo guardar: ") + e.message();
    }
    if (!failure.isEmpty()) {
        m_failure->setText(failure);
        m_failure->show();
        return;
    }
    // Stored before accept(), since accept() emits the signals whose handlers may read paid().
    m_paid = *amount;
    accept();
}
