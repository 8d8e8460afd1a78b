/*
 * Provides the voucher entry and the shipping details of the checkout as two blocks that edit a
 * CheckoutState they do not own. The state must stay alive and in place while the blocks are in
 * use, because the fields write into it through references at each change. VoucherBlock normalises
 * a code, looks it up asynchronously, and on success adds it to the state, redraws its rows and
 * emits edited so that the amounts can be derived again. ShippingBlock writes to the state without
 * announcing it and redraws from it in refresh.
 */
#include "CheckoutExtras.h"

#include "CheckoutFields.h"
#include "DatePickerDialog.h"

#include "app/TextFormat.h"
#include "data/Money.h"
#include "ui/SnackBar.h"
#include "ui/ThemeStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Copies the target into the field once, then the field into the target at each change; a later
// change to the target by code does not reach the field. textChanged also fires for changes made
// by code, so clearing the field empties the target. The target must outlive the field's use, and
// the connection ends with the field.
void bind(QLineEdit *field, QString &target)
{
    field->setText(target);
    QObject::connect(field, &QLineEdit::textChanged, field, [&target](const QString &text) { target = text; });
}

} // namespace

// m_covered is created inside m_applied, so m_applied has to be declared before it.
VoucherBlock::VoucherBlock(CheckoutState &state, VoucherLookup lookup, QWidget *parent)
    : QWidget(parent),
      m_state(state),
      m_lookup(std::move(lookup)),
      m_code(new QLineEdit(this)),
      m_applied(checkoutBox(this, QStringLiteral("appliedVouchers"))),
      m_appliedRows(new QVBoxLayout),
      m_covered(checkoutLabel(m_applied, QString(), true, appliedTheme().success))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    m_code->setObjectName(QStringLiteral("voucherCodeField"));
    m_code->setPlaceholderText(QStringLiteral("Ej: VOU-4821"));
    m_code->setAccessibleName(QStringLiteral("Código de voucher"));
    bind(m_code, m_state.voucherCodeEntry);
    row->addWidget(m_code, 1);
    auto *apply = new QPushButton(QStringLiteral("Aplicar"), this);
    apply->setObjectName(QStringLiteral("applyVoucherButton"));
    // The returned task is dropped, which does not cancel it: a QCoro task starts at once and
    // carries on by itself after the lookup.
    connect(apply, &QPushButton::clicked, this, [this] { validateVoucherCode(); });
    // Enter goes through the button, so both ways of applying a code share one path.
    connect(m_code, &QLineEdit::returnPressed, apply, &QPushButton::click);
    row->addWidget(apply);
    layout->addLayout(row);

    // The cast is unchecked and relies on checkoutBox giving its box a vertical layout.
    auto *boxLayout = static_cast<QVBoxLayout *>(m_applied->layout());
    // The voucher rows have a layout of their own, so showApplied can empty it without touching
    // the divider and the covered line below.
    boxLayout->addLayout(m_appliedRows);
    auto *divider = new QFrame(m_applied);
    divider->setFrameShape(QFrame::HLine);
    boxLayout->addWidget(divider);
    m_covered->setObjectName(QStringLiteral("voucherCovered"));
    boxLayout->addWidget(m_covered);
    layout->addWidget(m_applied);
    showApplied();
}

// Trims and upper-cases the entry before anything else, so " vou-4821 " is compared and looked up
// as "VOU-4821". An empty code, or a call while a lookup is running, ends without a message. The
// part after co_await runs later from the event loop.
QCoro::Task<> VoucherBlock::validateVoucherCode()
{
    const QString code = m_state.voucherCodeEntry.trimmed().toUpper();
    if (code.isEmpty() || m_checking)
        co_return;
    if (m_state.appliedVoucherCodes.contains(code)) {
        showSnackBar(this, QStringLiteral("Este voucher ya está aplicado."));
        co_return;
    }
    // Covers the time the lookup takes. Without it a second click would start another lookup of
    // the same code, and since the code is not in the applied list yet, both could go on to apply
    // it.
    m_checking = true;
    // The block may be deleted while the lookup is pending. The QPointer turns null then, and it
    // has to be tested before any member is touched.
    const QPointer<VoucherBlock> self(this);
    std::optional<Voucher> voucher;
    bool readFailed = false;
    try {
        voucher = co_await m_lookup(code);
    } catch (const std::exception &) {
        // The failure is only noted here, because the block's existence must be checked first and
        // m_checking reset in either case; otherwise one failed lookup would prevent further
        // attempts.
        readFailed = true;
    }
    if (!self)
        co_return;
    m_checking = false;
    // A failed lookup ends quietly with the code still in the field. A result that arrives after
    // the block is hidden is dropped, so a closed dialog gains no voucher.
    if (readFailed || !isVisible())
        co_return;
    // The first test that matches decides the message, so a deleted voucher that was also used is
    // reported as not found. One not marked used but with 0 remaining counts as consumed, and one
    // with 300 remaining that expired a minute ago is refused as expired.
    if (!voucher || voucher->isDeleted) {
        showSnackBar(this, QStringLiteral("Voucher no encontrado o inválido."));
    } else if (voucher->isUsed || voucher->remainingAmount <= 0) {
        showSnackBar(this, QStringLiteral("Este voucher ya fue consumido."));
    } else if (voucher->expiryDate < DateTime::now()) {
        showSnackBar(this, QStringLiteral("Este voucher está vencido."));
    } else {
        applyVoucher(*voucher);
    }
}

// The state is updated first and edited comes last, so listeners find the finished state. Clearing
// the field also empties voucherCodeEntry through its binding.
void VoucherBlock::applyVoucher(const Voucher &voucher)
{
    addAppliedVoucher(m_state, voucher.code, voucher.remainingAmount);
    m_code->clear();
    showApplied();
    Q_EMIT edited();
}

// Rebuilds the rows from the state, also on construction, so vouchers already applied appear when
// the block opens. The old rows are plain labels that do not call back into this method, so they
// can be deleted at once.
void VoucherBlock::showApplied()
{
    while (QLayoutItem *item = m_appliedRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QString &code : m_state.appliedVoucherCodes)
        m_appliedRows->addWidget(checkoutLabel(m_applied, QStringLiteral("✔ Voucher ") + code, false,
                                               appliedTheme().success));
    m_covered->setText(QStringLiteral("Cubierto por Vouchers: $") + formatFixed(m_state.voucherAmount));
    m_applied->setVisible(!m_state.appliedVoucherCodes.isEmpty());
}

// The tick sits on the block itself and the other inputs inside m_box, so hiding the box leaves
// the tick there to bring it back.
ShippingBlock::ShippingBlock(CheckoutState &state, QWidget *parent)
    : QWidget(parent),
      m_state(state),
      m_required(new QCheckBox(QStringLiteral("Requiere Envío / Despacho Externo"), this)),
      m_box(checkoutBox(this, QStringLiteral("shippingBox"))),
      m_reminderDate(new QPushButton(m_box)),
      m_cashOnDelivery(new QCheckBox(QStringLiteral("Pago Contrareembolso (COD)"), m_box))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_required->setObjectName(QStringLiteral("shippingRequiredCheck"));
    // Set before the signal is connected, so restoring the tick does not run refresh while the
    // block is half built.
    m_required->setChecked(state.shippingRequired);
    connect(m_required, &QCheckBox::toggled, this, [this](bool on) {
        m_state.shippingRequired = on;
        refresh();
    });
    layout->addWidget(m_required);

    auto *box = static_cast<QVBoxLayout *>(m_box->layout());
    // Receives the widget that holds caption and input together, which is what goes into the
    // layout. It is reused for each field, so every column must be added before the next call
    // overwrites the pointer.
    QWidget *column = nullptr;
    QComboBox *carrier = captionedList(m_box, QStringLiteral("shippingCarrierList"),
                                       QStringLiteral("Proveedor de Envío"), shippingCarriers(),
                                       state.shippingCarrier, &column);
    connect(carrier, &QComboBox::currentTextChanged, this,
            [this](const QString &text) { m_state.shippingCarrier = text; });
    box->addWidget(column);
    bind(captionedField(m_box, QStringLiteral("trackingNumberField"), QStringLiteral("Número de Seguimiento (Opcional)"),
                        &column),
         m_state.trackingNumber);
    box->addWidget(column);
    auto *amounts = new QHBoxLayout;
    QLineEdit *cost = captionedField(m_box, QStringLiteral("shippingCostField"), QStringLiteral("Costo de Envío"),
                                     &column, QStringLiteral("$ "));
    // The hint only suggests a keyboard layout and does not restrict the entry; the state keeps
    // the amount as the text typed.
    cost->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    bind(cost, m_state.shippingCost);
    amounts->addWidget(column, 1);
    QLineEdit *commission = captionedField(m_box, QStringLiteral("platformCommissionField"),
                                           QStringLiteral("Comisión Plataforma"), &column, QStringLiteral("$ "));
    commission->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    bind(commission, m_state.platformCommission);
    amounts->addWidget(column, 1);
    box->addLayout(amounts);
    bind(captionedField(m_box, QStringLiteral("deliveryNoteField"), QStringLiteral("Nota de entrega (Opcional)"),
                        &column),
         m_state.deliveryNote);
    box->addWidget(column);
    auto *reminder = new QHBoxLayout;
    bind(captionedField(m_box, QStringLiteral("reminderTextField"), QStringLiteral("Recordatorio Logístico (Opcional)"),
                        &column),
         m_state.deliveryReminderText);
    reminder->addWidget(column, 1);
    m_reminderDate->setObjectName(QStringLiteral("reminderDateButton"));
    connect(m_reminderDate, &QPushButton::clicked, this, &ShippingBlock::pickReminderDate);
    reminder->addWidget(m_reminderDate, 0, Qt::AlignBottom);
    box->addLayout(reminder);
    m_cashOnDelivery->setObjectName(QStringLiteral("cashOnDeliveryCheck"));
    connect(m_cashOnDelivery, &QCheckBox::toggled, this, [this](bool on) { m_state.cashOnDelivery = on; });
    box->addWidget(m_cashOnDelivery);
    QLabel *codNote = checkoutLabel(m_box, QStringLiteral("El cobro ingresa cuando el correo rinde el dinero."));
    codNote->setProperty("textRole", QStringLiteral("muted"));
    box->addWidget(codNote);
    layout->addWidget(m_box);
    refresh();
}

// Hiding the box does not clear its values: turning shipping off and on again shows the same
// entries. The date button doubles as the display of the chosen date.
void ShippingBlock::refresh()
{
    m_box->setVisible(m_state.shippingRequired);
    m_reminderDate->setText(m_state.deliveryReminderDate
                                ? unpaddedDateText(*m_state.deliveryReminderDate)
                                : QStringLiteral("Programar"));
}

void ShippingBlock::setProcessing(bool processing)
{
    m_required->setEnabled(!processing);
    m_cashOnDelivery->setEnabled(!processing);
}

// Offers the days from today to 365 days ahead. The picker opens on the stored date or, when there
// is none, on tomorrow: on 10 March it starts at 11 March. Cancelling keeps the date as it was.
void ShippingBlock::pickReminderDate()
{
    const QDate today = DateTime::now().toLocalQDateTime().date();
    const QDate current =
        m_state.deliveryReminderDate ? m_state.deliveryReminderDate->toLocalQDateTime().date() : today.addDays(1);
    const std::optional<QDate> picked = pickDate(this, today, today.addDays(365), current);
    if (!picked)
        return;
    // Built from the local calendar day because the stored date is turned back into local time
    // when the picker opens again.
    m_state.deliveryReminderDate = DateTime::fromLocal(picked->year(), picked->month(), picked->day());
    refresh();
}
