/*
 * Lets the cashier choose how many units of each sale line come back and turns the choice into a
 * return through ExchangeService. The chosen units live in m_units, keyed by the line's index in
 * m_sale.items, and m_unitLabels follows the same index. Each stepper click goes through
 * changeUnits, which updates the map and the label and then calls showAmount to refresh the total
 * and the button. processSaleReturn sends the map to the service, shows the result in a
 * RefundSuccessDialog and then accepts this dialog.
 */
#include "SaleExchangeDialog.h"

#include "RefundSuccessDialog.h"
#include "pos/returns/ExchangeService.h"

#include "app/TextFormat.h"
#include "data/MessageError.h"
#include "data/Money.h"
#include "ui/ModalDialog.h"
#include "ui/SnackBar.h"
#include "ui/TopBar.h"
#include "ui/WindowMetrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

QLabel *boldLabel(const QString &text, int size, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("font-weight: bold; font-size: %1px;").arg(size));
    return label;
}

QLabel *mutedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setProperty("textRole", QStringLiteral("muted"));
    return label;
}

// What the return did besides the voucher: the current account it lowered.
QStringList returnEffects(const ReturnResult &result)
{
    // Written as a negated comparison so that NaN, like zero, gives no line.
    if (!(result.accountCredit > 0))
        return {};
    return {QStringLiteral("Se descontó $") + formatFixed(result.accountCredit)
            + QStringLiteral(" de la cuenta corriente del cliente.")};
}

} // namespace

SaleExchangeDialog::SaleExchangeDialog(QWidget *parent, ExchangeService &service, Sale sale)
    : QDialog(parent), m_service(service), m_sale(std::move(sale))
{
    setObjectName(QStringLiteral("saleExchange"));
    const QString title = QStringLiteral("Cambio / Devolución Venta #%1").arg(m_sale.id);
    setWindowTitle(title);
    // Takes the size of the parent's window so the dialog covers it; the fixed size serves only
    // when there is no parent.
    resize(parent ? windowSizeOf(parent) : QSize(900, 640));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new TopBar(title, this);
    connect(bar->addLeadingButton(IconKind::Close, QStringLiteral("Volver")), &QToolButton::clicked,
            this, &QDialog::reject);
    layout->addWidget(bar);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    content->setProperty("page", true);
    m_lines = new QVBoxLayout(content);
    m_lines->setContentsMargins(20, 16, 20, 16);
    m_lines->setSpacing(10);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);

    auto *bottom = new QFrame(this);
    bottom->setProperty("card", true);
    auto *bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(20, 12, 20, 12);
    auto *amountColumn = new QVBoxLayout;
    amountColumn->addWidget(mutedLabel(QStringLiteral("A favor del cliente:"), bottom));
    m_amount = boldLabel(QString(), 26, bottom);
    m_amount->setObjectName(QStringLiteral("returnAmount"));
    amountColumn->addWidget(m_amount);
    bottomLayout->addLayout(amountColumn, 1);
    m_generate = new QPushButton(themedIcon(IconKind::TaskDone, IconTone::OnPrimary),
                                 QStringLiteral("Generar Voucher"), bottom);
    m_generate->setObjectName(QStringLiteral("generateVoucher"));
    m_generate->setMinimumHeight(44);
    bottomLayout->addWidget(m_generate);
    layout->addWidget(bottom);
    connect(m_generate, &QPushButton::clicked, this, &SaleExchangeDialog::processSaleReturn);

    // Each line starts at zero units, the same figure its label shows, so the map sent to the
    // service has an entry for every line, also the untouched ones.
    for (int i = 0; i < m_sale.items.size(); ++i)
        m_units.insert(i, 0);
    // Runs last because buildLines needs m_lines, and showAmount needs m_amount, m_generate and
    // the filled m_units.
    buildLines();
    showAmount();
}

// Builds one card per sale line. It is meant to run once: it appends to m_lines and m_unitLabels
// without clearing them, and a second run would shift the labels away from their line indexes.
void SaleExchangeDialog::buildLines()
{
    QWidget *content = m_lines->parentWidget();
    for (int i = 0; i < m_sale.items.size(); ++i) {
        const SaleItem &item = m_sale.items.at(i);
        auto *card = new QFrame(content);
        card->setProperty("card", true);
        auto *row = new QHBoxLayout(card);
        row->setContentsMargins(16, 10, 16, 10);
        auto *texts = new QVBoxLayout;
        texts->addWidget(
            boldLabel(item.productName.value_or(QStringLiteral("Producto Desconocido")), 15, card));
        texts->addWidget(
            mutedLabel(QStringLiteral("Precio abonado: $") + formatFixed(paidPerUnit(item)), card));
        // A returned quantity that is not a number is shown as 0 instead of "nan".
        const double returned = std::isnan(item.returnedQuantity) ? 0 : item.returnedQuantity;
        texts->addWidget(mutedLabel(
            QStringLiteral("Cant. original: ") + shortestDecimalText(item.quantity.value_or(0))
                + QStringLiteral(" | Ya devuelto: ") + shortestDecimalText(returned),
            card));
        row->addLayout(texts, 1);
        // Stays null for a line with nothing left to return, which gets a text in place of the
        // stepper.
        QLabel *units = nullptr;
        if (returnableUnits(item) > 0) {
            auto *minus = new QPushButton(QStringLiteral("−"), card);
            minus->setObjectName(QStringLiteral("minus_%1").arg(i));
            units = boldLabel(QStringLiteral("0"), 18, card);
            units->setObjectName(QStringLiteral("units_%1").arg(i));
            units->setAlignment(Qt::AlignCenter);
            units->setMinimumWidth(36);
            auto *plus = new QPushButton(QStringLiteral("+"), card);
            plus->setObjectName(QStringLiteral("plus_%1").arg(i));
            for (QPushButton *b : {minus, plus})
                b->setFixedSize(36, 36);
            row->addWidget(minus);
            row->addWidget(units);
            row->addWidget(plus);
            // The index is captured by value, because the loop variable is gone by the time a
            // button is clicked.
            connect(minus, &QPushButton::clicked, this, [this, i] { changeUnits(i, -1); });
            connect(plus, &QPushButton::clicked, this, [this, i] { changeUnits(i, 1); });
        } else {
            QLabel *done = mutedLabel(QStringLiteral("Devuelto en su totalidad"), card);
            done->setObjectName(QStringLiteral("fullyReturned_%1").arg(i));
            row->addWidget(done);
        }
        m_unitLabels.append(units);
        m_lines->addWidget(card);
    }
    m_lines->addStretch();
}

// Adds units times the price paid per unit over all lines and rounds once, after the sum, so that
// rounding differences do not build up line by line. Two units paid at 100 and half a unit paid at
// 30 give 200 + 15 = 215.
double SaleExchangeDialog::returnAmount() const
{
    double amount = 0;
    for (auto it = m_units.begin(); it != m_units.end(); ++it)
        amount += it.value() * paidPerUnit(m_sale.items.at(it.key()));
    return roundHalfAwayFromZero(amount);
}

void SaleExchangeDialog::changeUnits(int line, double step)
{
    const double available = returnableUnits(m_sale.items.at(line));
    // A reference into the map, so the assignments below store the new value directly.
    double &units = m_units[line];
    // Whole steps, and the fraction that is left of goods sold by weight.
    units = std::clamp(units + step, 0.0, available);
    // Stepping down from a fraction lands on the whole number below the clamped value. With 2.5
    // available, plus gives 1, 2, 2.5; minus then takes 2.5 to 1.5 and floors it to 1, and the
    // next minus gives 0.
    if (step < 0 && units > 0 && units != std::floor(units))
        units = std::floor(units);
    // value() yields null for an index outside the list, and fully returned lines hold null, so
    // neither touches a label.
    if (QLabel *label = m_unitLabels.value(line))
        label->setText(quantityText(units));
    showAmount();
}

// Keeps the total and the button in step with m_units and m_processing; call it after changing
// either. The green style is removed while the button is disabled, so the theme's own look applies
// then.
void SaleExchangeDialog::showAmount()
{
    const double amount = returnAmount();
    m_amount->setText(moneyText(amount));
    const bool enabled = !m_processing && amount > 0;
    m_generate->setEnabled(enabled);
    m_generate->setStyleSheet(
        enabled ? QStringLiteral("background: #2E7D32; color: white; border: none;") : QString());
}

void SaleExchangeDialog::processSaleReturn()
{
    // The button is disabled at zero, but this method is public and can be called without it. The
    // negated test also stops an amount that is NaN.
    if (!(returnAmount() > 0)) {
        showSnackBar(this, QStringLiteral("Debés seleccionar al menos un artículo para devolver."),
                     SnackKind::Warning);
        return;
    }
    // Set before the service call and followed by showAmount, so the button is disabled while the
    // return is being stored.
    m_processing = true;
    showAmount();
    ReturnResult result;
    try {
        result = m_service.returnUnits(m_sale.id, m_units);
    } catch (const MessageError &error) {
        // Turns a thrown message into a failed outcome, so both kinds of failure share the snack
        // bar below.
        result.outcome = Outcome::failure(error.message());
    }
    m_processing = false;
    showAmount();
    // On failure the dialog stays open with the chosen units untouched, so the cashier can try
    // again.
    if (!result.outcome.succeeded) {
        showSnackBar(this,
                     QStringLiteral("Error al procesar devolución: ") + result.outcome.message,
                     SnackKind::Error);
        return;
    }
    m_sale = result.sale;
    {
        // The inner block destroys the success dialog before this one, its parent, is accepted.
        // However the cashier closes it, the return is already done, so the result of exec() is
        // ignored.
        ModalDialog<RefundSuccessDialog> success(this, QStringLiteral("Devolución Exitosa"),
                                                 returnEffects(result), result.voucher);
        success.exec();
    }
    accept();
}
