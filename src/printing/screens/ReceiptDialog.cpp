/*
 * Shows a sale's receipt and runs what the user picks. Printing, sharing and WhatsApp run as
 * coroutines while the dialog stays open; edit, exchange and annul first close it through leave,
 * which records an Outcome. showReceiptDialog waits for the dialog to finish, reads that outcome
 * and then opens the editor or calls the caller's function. Widgets can be destroyed during a
 * wait, so the coroutines keep copies of the data and guarded pointers to the widgets, and test
 * those before using them again.
 */
#include "ReceiptDialog.h"

#include "DialogPanes.h"
#include "ReceiptDialogContent.h"
#include "ReceiptEditorDialog.h"
#include "ReceiptPrinting.h"
#include "WhatsAppShareDialog.h"
#include "printing/receipts/ReceiptPdfService.h"
#include "printing/receipts/SaleReceiptData.h"
#include "printing/receipts/SaleReceiptTexts.h"
#include "ui/FlowLayout.h"
#include "ui/Icons.h"
#include "ui/SnackBar.h"
#include "ui/ThemeStyle.h"
#include "ui/WindowMetrics.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <QCoroSignal>

#include <algorithm>

namespace {

const QColor kDarkRed(0xB7, 0x1C, 0x1C);

// dialog is null when it was destroyed before the failure came; the message is then dropped.
void tellFailure(QWidget *dialog, const QString &prefix, const std::exception &error)
{
    if (dialog)
        showSnackBar(dialog, prefix + QString::fromUtf8(error.what()), SnackKind::Error);
}

} // namespace

ReceiptDialog::ReceiptDialog(QWidget *parent, const BusinessProfile &settings, const Sale &sale,
                             bool offerExchange, bool offerAnnul)
    : QDialog(parent), m_settings(settings), m_sale(sale)
{
    setObjectName(QStringLiteral("receiptDialog"));
    setWindowTitle(receiptDialogTitle(sale));
    setModal(true);
    // Without a parent there is no window to measure, so the dialog is 560 wide and at most 900
    // high.
    setFixedWidth(parent ? int(dialogWidth(parent, 560)) : 560);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 16);
    layout->setSpacing(12);
    QScrollArea *scroll = verticalScrollPane(QStringLiteral("receiptBody"), this);
    scroll->setWidget(buildBody());
    layout->addWidget(scroll, 1);

    auto *actions = new QHBoxLayout;
    actions->setContentsMargins(24, 0, 24, 0);
    actions->setSpacing(8);
    // A credit note gets neither the exchange nor the annul button, whatever the caller offers.
    const bool caller = !sale.isCreditNote();
    QPushButton *close = addAction(QStringLiteral("receiptClose"), QStringLiteral("Cerrar"));
    close->setProperty("variant", QStringLiteral("text"));
    QPushButton *ticket = addAction(QStringLiteral("printTicketButton"),
                                    QStringLiteral("Ticket 80mm"));
    ticket->setIcon(themedIcon(IconKind::Printer, IconTone::Primary));
    QPushButton *a4 = addAction(QStringLiteral("printA4Button"), QStringLiteral("Factura A4"));
    a4->setIcon(themedIcon(IconKind::Receipt, IconTone::Primary));
    QPushButton *share = addAction(QStringLiteral("sharePdfButton"),
                                   QStringLiteral("Compartir PDF"));
    share->setIcon(themedIcon(IconKind::Upload, IconTone::Primary));
    QPushButton *whatsApp = addAction(QStringLiteral("whatsAppButton"), QStringLiteral("WhatsApp"));
    whatsApp->setIcon(coloredIcon(IconKind::ChatBubble, Qt::white));
    whatsApp->setStyleSheet(
        QStringLiteral("QPushButton { background: #25D366; color: white; border: none;"
                       " border-radius: 18px; padding: 8px 16px; font-weight: bold; }"));
    if (offerExchange && caller) {
        QPushButton *exchange = addAction(QStringLiteral("exchangeButton"),
                                          QStringLiteral("Cambio / Devolución"));
        exchange->setIcon(themedIcon(IconKind::Swap, IconTone::Warning));
        exchange->setStyleSheet(QStringLiteral("QPushButton { color: #E65100; }"));
        connect(exchange, &QPushButton::clicked, this, [this] { leave(Outcome::Exchange); });
    }
    if (offerAnnul && caller) {
        QPushButton *annul = addAction(QStringLiteral("annulButton"),
                                       QStringLiteral("Anular / NC"));
        annul->setIcon(themedIcon(IconKind::Close, IconTone::Error));
        annul->setStyleSheet(QStringLiteral("QPushButton { color: #C62828; }"));
        connect(annul, &QPushButton::clicked, this, [this] { leave(Outcome::Annul); });
    }
    auto *flow = new FlowLayout(nullptr, 8);
    for (QPushButton *button : m_actions)
        flow->addWidget(button);
    actions->addLayout(flow, 1);
    layout->addLayout(actions);

    connect(close, &QPushButton::clicked, this, [this] { leave(Outcome::Closed); });
    // true asks for the thermal ticket, false for the A4 page. The returned tasks are dropped; a
    // QCoro task starts at once and runs on by itself.
    connect(ticket, &QPushButton::clicked, this, [this] { printCopies(true); });
    connect(a4, &QPushButton::clicked, this, [this] { printCopies(false); });
    connect(share, &QPushButton::clicked, this, [this] { shareCopies(); });
    connect(whatsApp, &QPushButton::clicked, this, [this] { sendWhatsApp(); });
    // As tall as the receipt, up to nine tenths of the window; the body scrolls beyond that.
    const int whole = scroll->widget()->sizeHint().height() + layout->sizeHint().height();
    // With no parent, a receipt needing 1200 pixels opens 900 high and one needing 700 opens at
    // 700.
    resize(width(), std::min(whole, parent ? int(dialogHeight(parent, 0.9)) : 900));
}

// Also sets m_giftCopy, which giftCopy reads without a null test, so it has to run before a print
// or share handler can.
QWidget *ReceiptDialog::buildBody()
{
    const bool creditNote = m_sale.isCreditNote();
    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(24, 24, 24, 8);
    layout->setSpacing(14);

    auto *header = new QHBoxLayout;
    auto *icon = new IconView(creditNote ? IconKind::ShoppingBag : IconKind::Receipt, 28,
                              IconTone::Primary, body);
    icon->setColor(creditNote ? kDarkRed : QColor(0x1E, 0x88, 0xE5));
    header->addWidget(icon);
    auto *title = new QLabel(receiptDialogTitle(m_sale), body);
    title->setObjectName(QStringLiteral("receiptTitle"));
    title->setWordWrap(true);
    title->setStyleSheet(
        QStringLiteral("font-size: 16pt; font-weight: bold; %1")
            .arg(creditNote
                     ? QStringLiteral("color: %1;").arg(appliedTheme().dark ? "#EF5350" : "#B71C1C")
                     : QString()));
    header->addWidget(title, 1);
    auto *edit = new QToolButton(body);
    edit->setObjectName(QStringLiteral("editReceiptButton"));
    edit->setIcon(themedIcon(IconKind::Edit, IconTone::Primary));
    edit->setToolTip(QStringLiteral("Editar comprobante antes de imprimir"));
    edit->setAutoRaise(true);
    connect(edit, &QToolButton::clicked, this, [this] { leave(Outcome::Edit); });
    header->addWidget(edit);
    layout->addLayout(header);

    layout->addWidget(receiptDetailsBox(m_sale, body));
    // The box is optional: a null result adds nothing to the layout.
    if (QWidget *authorisation = receiptAuthorisationBox(m_sale, body))
        layout->addWidget(authorisation);
    layout->addWidget(receiptItemsTable(m_sale, body));
    layout->addWidget(receiptTotalsBox(m_sale, body));

    m_giftCopy = new QCheckBox(QStringLiteral("Imprimir Ticket de Cambio"), body);
    m_giftCopy->setObjectName(QStringLiteral("giftCopyBox"));
    layout->addWidget(m_giftCopy);
    auto *giftNote = new QLabel(
        QStringLiteral(
            "Al imprimir el Ticket 80mm se imprimirá automáticamente una copia sin precios para regalo."),
        body);
    giftNote->setWordWrap(true);
    giftNote->setProperty("textRole", QStringLiteral("muted"));
    giftNote->setContentsMargins(28, 0, 0, 0);
    layout->addWidget(giftNote);
    layout->addStretch();
    return body;
}

// Appends to m_actions as it creates, so the order of the calls in the constructor is the order of
// the buttons.
QPushButton *ReceiptDialog::addAction(const QString &name, const QString &text)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    // Push buttons in a QDialog are auto-default; without this, Enter could press an action such
    // as printing.
    button->setAutoDefault(false);
    m_actions.append(button);
    return button;
}

bool ReceiptDialog::giftCopy() const
{
    return m_giftCopy->isChecked();
}

void ReceiptDialog::leave(Outcome outcome)
{
    // Set before done, which emits finished and so may resume showReceiptDialog, where the outcome
    // is read. The result code is not looked at there.
    m_outcome = outcome;
    done(outcome == Outcome::Closed ? QDialog::Rejected : QDialog::Accepted);
}

// Prints the receipt and then, if the box is ticked, the exchange copy in the same format. The
// click handler does not await the task, so an exception has to be caught and told here. If the
// first print throws, the copy is skipped.
QCoro::Task<> ReceiptDialog::printCopies(bool thermal)
{
    QPointer<ReceiptDialog> self = this;
    // Copies in the coroutine's frame: the members would be gone if the dialog were deleted during
    // a wait.
    const BusinessProfile settings = m_settings;
    const Sale sale = m_sale;
    try {
        QCoro::Task<> first = printReceiptPdf(this, settings, sale, {.thermal = thermal});
        co_await first;
        // self is tested before the box is read. The tick counts as it stands after the first
        // print, not at the click.
        if (!self || !self->giftCopy())
            co_return;
        QCoro::Task<> copy = printReceiptPdf(self, settings, sale,
                                             {.exchangeTicket = true, .thermal = thermal});
        co_await copy;
    } catch (const std::exception &e) {
        tellFailure(self, QStringLiteral("No se pudo imprimir: "), e);
    }
}

QCoro::Task<> ReceiptDialog::shareCopies()
{
    QPointer<ReceiptDialog> self = this;
    const BusinessProfile settings = m_settings;
    const Sale sale = m_sale;
    try {
        QCoro::Task<> first = shareReceiptPdf(settings, sale);
        co_await first;
        if (!self || !self->giftCopy())
            co_return;
        // The steps match printCopies; here the trailing true asks for the gift copy.
        QCoro::Task<> copy = shareReceiptPdf(settings, sale, true);
        co_await copy;
    } catch (const std::exception &e) {
        tellFailure(self, QStringLiteral("No se pudo compartir el PDF: "), e);
    }
}

QCoro::Task<> ReceiptDialog::sendWhatsApp()
{
    QPointer<ReceiptDialog> self = this;
    const BusinessProfile settings = m_settings;
    const Sale sale = m_sale;
    const QString phone = saleClientPhone(sale);
    QCoro::Task<> first = showWhatsAppShareDialog(this, phone, settings, sale);
    co_await first;
    // The gift copy gets its own share dialog, for the same phone, only after the first one has
    // ended.
    if (!self || !self->giftCopy())
        co_return;
    QCoro::Task<> copy = showWhatsAppShareDialog(self, phone, settings, sale, true);
    co_await copy;
}

// settings, sale and the two functions are taken by value, because they are needed after waits
// that the caller's own objects may not outlast. An empty function hides its button.
QCoro::Task<> showReceiptDialog(QWidget *parent, BusinessProfile settings, Sale sale,
                                std::function<void()> onExchange, std::function<void()> onAnnul)
{
    QPointer<QWidget> screen = parent;
    QPointer<ReceiptDialog> dialog = new ReceiptDialog(parent, settings, sale, bool(onExchange),
                                                       bool(onAnnul));
    dialog->open();
    auto finished = qCoro(dialog.data(), &QDialog::finished);
    co_await finished;
    // A dialog destroyed from outside counts as closed, so no function of the caller's runs.
    const ReceiptDialog::Outcome outcome = dialog ? dialog->outcome()
                                                  : ReceiptDialog::Outcome::Closed;
    if (dialog)
        dialog->deleteLater();
    switch (outcome) {
    case ReceiptDialog::Outcome::Closed:
        break;
    case ReceiptDialog::Outcome::Edit: {
        // The editor opens over the screen, so nothing opens once that is gone or when it was null
        // from the start.
        if (!screen)
            break;
        ReceiptData receipt = saleReceiptData(settings, sale);
        QCoro::Task<> editing = showReceiptEditor(screen, receipt);
        co_await editing;
        break;
    }
    case ReceiptDialog::Outcome::Exchange:
        // Cannot be empty here: the button that leads to this outcome is made only when the
        // function was given, and the same holds for onAnnul.
        onExchange();
        break;
    case ReceiptDialog::Outcome::Annul:
        onAnnul();
        break;
    }
}
