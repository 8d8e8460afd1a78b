/*
 * Shows the payment confirmation form and keeps its data in one CheckoutState, which the dialog
 * owns and hands to its blocks and panels. When the receipt kind, the payment method, a voucher or
 * a panel changes, refresh computes the amounts again from that state and decides what is visible
 * and enabled. The confirm button passes the dialog on to confirmPayment, which can reach the
 * state, services and screen through the accessors. setProcessing locks the controls during that
 * work by way of a flag in the state, which refresh also reads.
 */
#include "CheckoutDialog.h"

#include "CheckoutExtras.h"
#include "CheckoutFields.h"
#include "CheckoutPanels.h"
#include "FiscalDetailPreview.h"
#include "PaymentConfirmation.h"
#include "pos/sales/SaleRequest.h"
#include "pos/screens/cart/PosScreen.h"

#include "data/Money.h"
#include "ui/ProgressSpinner.h"
#include "ui/ThemeStyle.h"
#include "ui/WindowMetrics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QLabel *sectionLabel(QWidget *parent, const QString &text)
{
    return checkoutLabel(parent, text, true);
}

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    return line;
}

} // namespace

// The state must arrive filled in, as the total, the receipt kinds and the payment method are read
// while the widgets are built. m_state is in place before the blocks receive it. refresh comes
// last because it touches nearly everything created here.
CheckoutDialog::CheckoutDialog(PosScreen &screen, CheckoutServices services, CheckoutState state)
    : QDialog(&screen), m_screen(&screen), m_services(std::move(services)), m_state(std::move(state))
{
    setObjectName(QStringLiteral("checkoutDialog"));
    setWindowTitle(QStringLiteral("Confirmar Pago"));
    setModal(true);
    auto *outer = new QVBoxLayout(this);
    QLabel *title = checkoutLabel(this, QStringLiteral("Confirmar Pago"), true);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 18px;"));
    outer->addWidget(title);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget(scroll);
    auto *layout = new QVBoxLayout(content);
    layout->setSpacing(10);
    // One width drives three sizes: with 480 the content is 480, the scroll area at least 504 and
    // the dialog 528. The horizontal scroll bar is off, so content wider than its area would be
    // cut off with no way to reach it.
    const int width = int(dialogWidth(&screen, 480));
    content->setFixedWidth(width);
    scroll->setMinimumWidth(width + 24);

    layout->addWidget(buildTotals());
    layout->addWidget(sectionLabel(content, QStringLiteral("Tipo de Comprobante:")));
    m_kinds = new QComboBox(content);
    m_kinds->setObjectName(QStringLiteral("receiptKindList"));
    m_kinds->addItems(m_state.offeredKinds);
    m_kinds->setCurrentText(m_state.receiptKind);
    // Connected only after the list is filled and its entry selected. Those steps change the
    // current text too, and refresh would then run before the preview slot and the panels exist.
    connect(m_kinds, &QComboBox::currentTextChanged, this, [this](const QString &kind) {
        m_state.receiptKind = kind;
        refresh();
    });
    layout->addWidget(m_kinds);
    // An empty layout that holds the place below the receipt kinds; refresh puts a new preview
    // into it each time.
    m_previewSlot = new QVBoxLayout;
    layout->addLayout(m_previewSlot);

    layout->addWidget(sectionLabel(content, QStringLiteral("Voucher / Nota de Crédito (Opcional):")));
    m_vouchers = new VoucherBlock(m_state, m_services.vouchers, content);
    connect(m_vouchers, &VoucherBlock::edited, this, &CheckoutDialog::refresh);
    layout->addWidget(m_vouchers);

    layout->addWidget(sectionLabel(content, QStringLiteral("Método de Pago:")));
    m_methods = new QComboBox(content);
    m_methods->setObjectName(QStringLiteral("paymentMethodList"));
    m_methods->addItems(paymentMethods());
    m_methods->setCurrentText(m_state.paymentMethod);
    // textActivated fires only when the user picks an entry, so selecting the stored method above
    // does not run chooseMethod and the commission rate in the state survives the opening of the
    // dialog.
    connect(m_methods, &QComboBox::textActivated, this, &CheckoutDialog::chooseMethod);
    layout->addWidget(m_methods);
    m_cash = new CashPanel(m_state, content);
    m_cheque = new ChequePanel(m_state, content);
    m_card = new CardPanel(m_state, content);
    // The list type is spelled out because the three pointers have different classes, from which
    // the loop could not deduce a common type.
    for (CheckoutPanel *panel : std::initializer_list<CheckoutPanel *>{m_cash, m_cheque, m_card}) {
        connect(panel, &CheckoutPanel::edited, this, &CheckoutDialog::refresh);
        layout->addWidget(panel);
    }

    m_shipping = new ShippingBlock(m_state, content);
    layout->addWidget(m_shipping);
    m_accountWarning = checkoutLabel(
        content, QStringLiteral("⚠ Debés seleccionar un cliente registrado para anotar fiado."),
        false, appliedTheme().error);
    m_accountWarning->setObjectName(QStringLiteral("accountWarning"));
    layout->addWidget(m_accountWarning);
    layout->addWidget(divider(content));
    m_giftTicket = new QCheckBox(QStringLiteral("Imprimir Ticket de Cambio (para regalo)"), content);
    m_giftTicket->setObjectName(QStringLiteral("giftTicketCheck"));
    connect(m_giftTicket, &QCheckBox::toggled, this, [this](bool on) { m_state.giftTicket = on; });
    layout->addWidget(m_giftTicket);
    QLabel *giftNote = checkoutLabel(
        content, QStringLiteral(
                     "Si marcás esta opción, luego de cobrar se imprimirá un ticket sin precios."));
    giftNote->setProperty("textRole", QStringLiteral("muted"));
    layout->addWidget(giftNote);
    m_processingRow = new QWidget(content);
    auto *processing = new QHBoxLayout(m_processingRow);
    processing->setContentsMargins(0, 0, 0, 0);
    processing->addWidget(new ProgressSpinner(m_processingRow, 20));
    processing->addWidget(checkoutLabel(m_processingRow, QStringLiteral("Procesando...")), 1);
    m_processingRow->hide();
    layout->addWidget(m_processingRow);
    layout->addStretch();
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);

    auto *actions = new QHBoxLayout;
    actions->addStretch();
    m_cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    m_cancel->setObjectName(QStringLiteral("checkoutCancelButton"));
    m_cancel->setProperty("variant", QStringLiteral("text"));
    // The dialog closes first, since the screen behind a modal dialog cannot take the focus while
    // it is open. m_screen is a QPointer and is checked because the screen may have been
    // destroyed.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        reject();
        if (m_screen)
            m_screen->focusSearch();
    });
    actions->addWidget(m_cancel);
    m_confirm = new QPushButton(QStringLiteral("✔ CONFIRMAR Y COBRAR"), this);
    m_confirm->setObjectName(QStringLiteral("confirmPaymentButton"));
    m_confirm->setProperty("variant", QStringLiteral("filled"));
    m_confirm->setDefault(true);
    m_confirm->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // The receipt kind is read from the state at the click, so it is the last one chosen and not
    // the one the dialog opened with.
    connect(m_confirm, &QPushButton::clicked, this, [this] { confirmPayment(this, m_state.receiptKind); });
    actions->addWidget(m_confirm);
    outer->addLayout(actions);
    resize(width + 48, int(dialogHeight(&screen, 0.9)));
    refresh();
}

// The total is written once here and not touched by refresh. The remaining line starts empty and
// gets its text from refresh.
QWidget *CheckoutDialog::buildTotals()
{
    auto *box = new QWidget(this);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(checkoutLabel(box, QStringLiteral("TOTAL A COBRAR:"), true));
    m_total = checkoutLabel(box, moneyText(m_state.total), true, appliedTheme().primary);
    m_total->setObjectName(QStringLiteral("checkoutTotal"));
    // setStyleSheet replaces the whole sheet, so the existing text is put in front to keep the
    // style that checkoutLabel gave the label.
    m_total->setStyleSheet(m_total->styleSheet() + QStringLiteral("font-size: 30px;"));
    layout->addWidget(m_total);
    m_remaining = checkoutLabel(box, QString(), true, QColor(0xef, 0x6c, 0x00));
    m_remaining->setObjectName(QStringLiteral("remainingLine"));
    layout->addWidget(m_remaining);
    return box;
}

// Choosing a card method overwrites the commission rate, including one edited by hand, and this
// happens even when the same entry is picked again. Other methods leave the rate as it is. The
// state is changed before refresh so that the card panel is given the new values.
void CheckoutDialog::chooseMethod(const QString &method)
{
    m_state.paymentMethod = method;
    if (isCardMethod(method))
        m_state.cardCommissionRate = cardCommissionRateText(method, 1);
    refresh();
}

// Works from the state alone and can be called again at any time. The amounts are computed once
// and the same result goes to the remaining line and the visible panels, so their figures agree.
void CheckoutDialog::refresh()
{
    const CheckoutAmounts amounts = checkoutAmounts(m_state);
    m_remaining->setText(QStringLiteral("Restante a Pagar: $") + formatFixed(amounts.remaining));
    m_remaining->setVisible(m_state.voucherAmount > 0);
    // The preview takes its total and kind when constructed, so a change means a new one. Deleting
    // the old widget also removes it from the slot, and on the first call the pointer is null,
    // which delete accepts.
    delete m_preview;
    m_preview = new FiscalDetailPreview(m_state.total, m_state.receiptKind, m_kinds->parentWidget());
    m_previewSlot->addWidget(m_preview);

    const QString &method = m_state.paymentMethod;
    m_cash->setVisible(method == QLatin1String("Efectivo"));
    m_cheque->setVisible(method == QLatin1String("Cheque"));
    m_card->setVisible(isCardMethod(method));
    for (CheckoutPanel *panel : std::initializer_list<CheckoutPanel *>{m_cash, m_cheque, m_card}) {
        // isVisibleTo ignores that the dialog itself is not on screen yet. With isVisible the call
        // from the constructor would skip all three panels and the chosen one would open without
        // its figures.
        if (panel->isVisibleTo(this))
            panel->refresh(amounts);
    }
    m_shipping->refresh();
    // A sale on account needs a client to be charged to. Without one the warning appears and
    // confirming is disabled; with the other methods a missing client does not matter.
    const bool needsClient = method == currentAccountMethod() && !m_state.client;
    m_accountWarning->setVisible(needsClient);
    m_confirm->setEnabled(!m_state.processing && !needsClient);
}

// The flag is stored before refresh, which reads it for the confirm button. That button is left
// out of the loop on purpose: when processing ends it must stay disabled if a client is still
// needed, and only refresh checks both conditions.
void CheckoutDialog::setProcessing(bool processing)
{
    m_state.processing = processing;
    m_processingRow->setVisible(processing);
    for (QWidget *control : std::initializer_list<QWidget *>{m_kinds, m_methods, m_giftTicket, m_cancel})
        control->setEnabled(!processing);
    m_shipping->setProcessing(processing);
    refresh();
}
