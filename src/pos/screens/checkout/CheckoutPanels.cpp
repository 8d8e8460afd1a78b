/*
 * Lets the cashier enter the details of a cash, cheque or card payment and shows the resulting
 * figures. The panels share one CheckoutState with their owner: a bound field writes its text
 * there and emits edited(), and the owner answers with refresh() and newly derived amounts.
 * refresh() then copies the state back into the fields that can change from elsewhere and rewrites
 * the figure lines. Those lines are blank until the first refresh(), so it has to run before a
 * panel is shown.
 */
#include "CheckoutPanels.h"

#include "CheckoutFields.h"
#include "DatePickerDialog.h"

#include "app/TextFormat.h"
#include "ui/FlowLayout.h"
#include "ui/Icons.h"
#include "data/Money.h"
#include "ui/TakenAmountHint.h"
#include "ui/ThemeStyle.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {


// The cast relies on the QVBoxLayout installed by the CheckoutPanel constructor, which has run by
// the time a derived constructor gets here.
QHBoxLayout *addRow(QWidget *panel)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    static_cast<QVBoxLayout *>(panel->layout())->addLayout(row);
    return row;
}

// This only suggests a keyboard to the input method. It validates nothing, so the state may still
// receive text that is not a number.
void setDecimalKeyboard(QLineEdit *field)
{
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
}

} // namespace

ChangeIndicator::ChangeIndicator(QWidget *parent)
    : QFrame(parent), m_caption(new QLabel(this)), m_amount(new QLabel(this))
{
    setObjectName(QStringLiteral("changeIndicator"));
    m_caption->setObjectName(QStringLiteral("changeCaption"));
    m_amount->setObjectName(QStringLiteral("changeAmount"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->addWidget(m_caption, 1);
    layout->addWidget(m_amount);
}

// Exactly zero counts as covered. The caption carries the sign and the amount is shown without it:
// -150 reads as 150 still to receive, 150 as 150 to hand back. The style sheet is built again on
// each call because the colour depends on the sign.
void ChangeIndicator::setChange(double change)
{
    const Theme &theme = appliedTheme();
    const bool covered = change >= 0;
    const QColor colour = covered ? theme.success : theme.error;
    setStyleSheet(QStringLiteral("#changeIndicator { border: 1px solid %1; border-radius: 8px; }"
                                 "#changeIndicator QLabel { color: %1; font-weight: bold; }")
                      .arg(cssColor(colour)));
    m_caption->setText(covered ? QStringLiteral("✔ Vuelto a entregar:") : QStringLiteral("✖ Falta recibir:"));
    m_amount->setText(moneyText(std::abs(change)));
}

// The state is kept by reference and must outlive the panel. The object name doubles as the style
// selector, which confines the border to the panel's own frame.
CheckoutPanel::CheckoutPanel(CheckoutState &state, const QString &objectName, QWidget *parent)
    : QFrame(parent), m_state(state)
{
    setObjectName(objectName);
    const Theme &theme = appliedTheme();
    setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: 8px; }")
                      .arg(objectName, cssColor(theme.card), cssColor(theme.outline)));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
}

void CheckoutPanel::syncText(QLineEdit *field, const QString &text)
{
    if (field->text() != text)
        field->setText(text);
}

// Ties a field to one string of the state. The field is filled before the signal is connected, so
// the starting value does not count as an edit.
void CheckoutPanel::bindText(QLineEdit *field, QString CheckoutState::*member)
{
    field->setText(m_state.*member);
    connect(field, &QLineEdit::textChanged, this, [this, member](const QString &text) {
        // Stops the loop with refresh(): syncText() sets a text the state already holds, and the
        // textChanged that follows ends here instead of emitting edited() again.
        if (m_state.*member == text)
            return;
        m_state.*member = text;
        Q_EMIT edited();
    });
}

CashPanel::CashPanel(CheckoutState &state, QWidget *parent)
    : CheckoutPanel(state, QStringLiteral("cashPanel"), parent),
      m_change(new ChangeIndicator(this)),
      m_note(checkoutLabel(this, QString()))
{
    QHBoxLayout *heading = addRow(this);
    heading->addWidget(checkoutLabel(this, QStringLiteral("Cobro en Efectivo & Vuelto"), true), 1);
    QLabel *tag = checkoutLabel(this, QStringLiteral("Ingresa a Caja"), true, appliedTheme().success);
    tag->setWordWrap(false);
    heading->addWidget(tag);

    QWidget *column = nullptr;
    m_received = captionedField(this, QStringLiteral("amountReceivedField"),
                                QStringLiteral("Paga con (Monto Recibido) *"), &column, QStringLiteral("$ "));
    setDecimalKeyboard(m_received);
    bindText(m_received, &CheckoutState::amountReceived);
    // textEdited fires for the user's typing but not for setText(), so a refresh that fills in the
    // amount does not mark it as typed.
    connect(m_received, &QLineEdit::textEdited, this,
            [this] { m_state.amountReceivedTyped = true; });
    layout()->addWidget(column);
    layout()->addWidget(new TakenAmountHint(m_received, this));

    auto *quickRow = new QWidget(this);
    auto *quick = new FlowLayout(quickRow, 6);
    quick->setContentsMargins(0, 0, 0, 0);
    auto *exact = new QPushButton(QStringLiteral("Exacto"), this);
    exact->setObjectName(QStringLiteral("exactButton"));
    // The rest after vouchers, so the change shown is 0.
    connect(exact, &QPushButton::clicked, this,
            [this] { writeReceived(formatFixed(checkoutAmounts(m_state).remaining)); });
    quick->addWidget(exact);
    // Each button captures its own copy of the amount, as the loop variable is gone by the time it
    // is clicked.
    for (int amount : quickCashAmounts()) {
        auto *button = new QPushButton(QStringLiteral("$%1").arg(amount), this);
        button->setObjectName(QStringLiteral("quickCash%1").arg(amount));
        connect(button, &QPushButton::clicked, this,
                [this, amount] { writeReceived(QString::number(amount)); });
        quick->addWidget(button);
    }
    layout()->addWidget(quickRow);
    layout()->addWidget(m_change);
    m_note->setObjectName(QStringLiteral("cashNote"));
    m_note->setProperty("textRole", QStringLiteral("muted"));
    layout()->addWidget(m_note);
}

// The flag is set first because setText() runs the bound handler at once, and whoever handles
// edited() must already see the amount as typed. If the field holds the same text, only the flag
// changes.
void CashPanel::writeReceived(const QString &text)
{
    m_state.amountReceivedTyped = true;
    m_received->setText(text);
}

// The note uses the amount remaining, not the amount received, since the change goes back to the
// customer: with 1500 to pay and 2000 received, 500 is returned and the cash grows by 1500.
void CashPanel::refresh(const CheckoutAmounts &amounts)
{
    syncText(m_received, m_state.amountReceived);
    m_change->setChange(amounts.change);
    m_note->setText(QStringLiteral("💰 Este cobro sumará $%1 al efectivo de la Caja Diaria.")
                        .arg(formatFixed(amounts.remaining)));
}

ChequePanel::ChequePanel(CheckoutState &state, QWidget *parent)
    : CheckoutPanel(state, QStringLiteral("chequePanel"), parent),
      m_date(new QPushButton(this)),
      m_tax(checkoutLabel(this, QString(), true, appliedTheme().error)),
      m_net(checkoutLabel(this, QString(), true, appliedTheme().success))
{
    QHBoxLayout *heading = addRow(this);
    heading->addWidget(new IconView(IconKind::Wallet, 18, IconTone::Primary, this));
    heading->addWidget(checkoutLabel(this, QStringLiteral("Datos del Cheque"), true), 1);
    QWidget *column = nullptr;
    QHBoxLayout *first = addRow(this);
    // The column variable is reused for each field. Every call overwrites it, so a column must be
    // added to its row before the next field is built.
    bindText(captionedField(this, QStringLiteral("chequeBankField"), QStringLiteral("Banco Emisor *"), &column),
             &CheckoutState::chequeBank);
    first->addWidget(column, 1);
    bindText(captionedField(this, QStringLiteral("chequeNumberField"), QStringLiteral("Nº Cheque *"), &column),
             &CheckoutState::chequeNumber);
    first->addWidget(column, 1);

    QHBoxLayout *second = addRow(this);
    bindText(captionedField(this, QStringLiteral("chequeIssuerField"), QStringLiteral("Titular / Emisor"), &column),
             &CheckoutState::chequeIssuer);
    second->addWidget(column, 3);
    m_taxRate = captionedField(this, QStringLiteral("chequeTaxRateField"), QStringLiteral("Imp. Cheque %"), &column,
                               QString(), QStringLiteral("%"));
    setDecimalKeyboard(m_taxRate);
    // Bound like the other fields, but refresh() also writes this one back, so a rate set in the
    // state from elsewhere shows up here.
    bindText(m_taxRate, &CheckoutState::chequeTaxRate);
    second->addWidget(column, 2);

    m_date->setObjectName(QStringLiteral("chequeDateButton"));
    connect(m_date, &QPushButton::clicked, this, &ChequePanel::pickPaymentDate);
    layout()->addWidget(m_date);
    QHBoxLayout *figures = addRow(this);
    m_tax->setObjectName(QStringLiteral("chequeTaxLine"));
    m_net->setObjectName(QStringLiteral("chequeNetLine"));
    figures->addWidget(m_tax, 1);
    figures->addWidget(m_net, 1);
}

// Offers the days from 30 before today to 365 after it, opening on the date in the state.
// Cancelling leaves the state untouched and emits nothing.
void ChequePanel::pickPaymentDate()
{
    const QDate today = DateTime::now().toLocalQDateTime().date();
    const std::optional<QDate> picked = pickDate(this, today.addDays(-30), today.addDays(365),
                                                 m_state.chequePaymentDate.toLocalQDateTime().date());
    if (!picked)
        return;
    // Rebuilt from the local calendar day, as it was read for the picker, so that the chosen day
    // is kept across time zones.
    m_state.chequePaymentDate = DateTime::fromLocal(picked->year(), picked->month(), picked->day());
    Q_EMIT edited();
}

// The tax line shows the numeric rate the amounts were worked out with, which can differ from the
// text in the field while it is being typed.
void ChequePanel::refresh(const CheckoutAmounts &amounts)
{
    syncText(m_taxRate, m_state.chequeTaxRate);
    m_date->setText(QStringLiteral("Vencimiento: ") + unpaddedDateText(m_state.chequePaymentDate));
    m_tax->setText(QStringLiteral("Impuesto (-%1%): %2")
                       .arg(shortestDecimalText(amounts.chequeTaxRate), moneyText(amounts.chequeTax)));
    m_net->setText(QStringLiteral("Neto a Cobrar: ") + moneyText(amounts.chequeNet));
}

// One panel serves both card methods. It builds the terminal and the instalments columns alike,
// and refresh() shows the one that fits the payment method.
CardPanel::CardPanel(CheckoutState &state, QWidget *parent)
    : CheckoutPanel(state, QStringLiteral("cardPanel"), parent),
      m_heading(checkoutLabel(this, QString(), true)),
      m_commission(checkoutLabel(this, QString(), true, appliedTheme().warning)),
      m_net(checkoutLabel(this, QString(), true)),
      m_settlement(checkoutLabel(this, QString()))
{
    m_heading->setObjectName(QStringLiteral("cardHeading"));
    layout()->addWidget(m_heading);
    QHBoxLayout *lists = addRow(this);
    QWidget *column = nullptr;
    QComboBox *brand = captionedList(this, QStringLiteral("cardBrandList"), QStringLiteral("Marca"), cardBrands(),
                                     state.cardBrand, &column);
    // The brand goes into the state without edited(), so choosing one does not ask for new
    // figures; the terminal below works the same way.
    connect(brand, &QComboBox::currentTextChanged, this, [this](const QString &text) { m_state.cardBrand = text; });
    lists->addWidget(column, 1);

    QStringList instalments;
    // The entries follow the order of cardInstalmentOptions(), because the handler below and
    // refresh() translate between list index and instalment count by position.
    for (int n : cardInstalmentOptions())
        instalments << QStringLiteral("%1 cuota/s").arg(n);
    m_instalments = captionedList(this, QStringLiteral("cardInstalmentsList"), QStringLiteral("Cuotas"), instalments,
                                  QStringLiteral("%1 cuota/s").arg(state.instalments), &m_instalmentsColumn);
    // activated fires only for a choice by the user. With currentIndexChanged, the
    // setCurrentIndex() in refresh() could land here and replace a commission typed by hand.
    connect(m_instalments, &QComboBox::activated, this, [this](int index) {
        // An index outside the options falls back to one instalment.
        m_state.instalments = cardInstalmentOptions().value(index, 1);
        // A new instalment count replaces the commission rate, including a typed one. The credit
        // method is fixed here because the list is hidden for debit. Both values are set before
        // edited(), so the figures are derived from a matching pair.
        m_state.cardCommissionRate = cardCommissionRateText(QStringLiteral("Tarjeta Crédito"), m_state.instalments);
        Q_EMIT edited();
    });
    lists->addWidget(m_instalmentsColumn, 1);
    QComboBox *terminal = captionedList(this, QStringLiteral("cardTerminalList"), QStringLiteral("Terminal"),
                                        cardTerminals(), state.cardTerminal, &m_terminalColumn);
    connect(terminal, &QComboBox::currentTextChanged, this,
            [this](const QString &text) { m_state.cardTerminal = text; });
    lists->addWidget(m_terminalColumn, 1);

    QHBoxLayout *coupon = addRow(this);
    bindText(captionedField(this, QStringLiteral("cardCouponField"), QStringLiteral("Nº Cupón / Autorización"),
                            &column),
             &CheckoutState::cardCoupon);
    coupon->addWidget(column, 3);
    m_rate = captionedField(this, QStringLiteral("cardCommissionRateField"), QStringLiteral("Comisión %"), &column,
                            QString(), QStringLiteral("%"));
    setDecimalKeyboard(m_rate);
    bindText(m_rate, &CheckoutState::cardCommissionRate);
    coupon->addWidget(column, 2);

    QHBoxLayout *figures = addRow(this);
    m_commission->setObjectName(QStringLiteral("cardCommissionLine"));
    m_net->setObjectName(QStringLiteral("cardNetLine"));
    figures->addWidget(m_commission, 1);
    figures->addWidget(m_net, 1);
    m_settlement->setObjectName(QStringLiteral("cardSettlementLine"));
    m_settlement->setProperty("textRole", QStringLiteral("muted"));
    layout()->addWidget(m_settlement);
}

// The text must match "Tarjeta Débito" exactly, accent included; any other method is presented as
// credit.
void CardPanel::refresh(const CheckoutAmounts &amounts)
{
    const bool debit = m_state.paymentMethod == QStringLiteral("Tarjeta Débito");
    m_heading->setText(debit ? QStringLiteral("Liquidación Tarjeta de Débito")
                             : QStringLiteral("Liquidación Tarjeta de Crédito"));
    // Hiding the column rather than the list takes its caption away too.
    m_terminalColumn->setVisible(debit);
    m_instalmentsColumn->setVisible(!debit);
    // A count that is not among the options gives -1, which leaves the list with nothing selected.
    m_instalments->setCurrentIndex(int(cardInstalmentOptions().indexOf(m_state.instalments)));
    syncText(m_rate, m_state.cardCommissionRate);
    m_commission->setText(QStringLiteral("Comisión (-%1%): %2")
                              .arg(shortestDecimalText(amounts.cardCommissionRate), moneyText(amounts.cardCommission)));
    m_net->setText(QStringLiteral("Neto en Banco: ") + moneyText(amounts.cardNet));
    // Debit is decided first, whatever instalment count the state still holds. For credit, 1 gives
    // the estimate in days and 3, for example, gives the instalment plan text.
    m_settlement->setText(QStringLiteral("Acreditación estimada: ")
                          + (debit ? QStringLiteral("24/48hs hábiles")
                                   : m_state.instalments <= 1 ? QStringLiteral("2 a 8 días hábiles")
                                                              : QStringLiteral("Plan Cuotas")));
}
