/*
 * Builds a modal dialog around an editable receipt message and wires its buttons to closing,
 * copying, sharing the PDF and opening the chat. showWhatsAppShareDialog creates it, shows it
 * without blocking and waits for finished before releasing it. The two actions that leave the
 * dialog accept it first and then carry on over m_screen, the widget underneath. The PDF is made
 * from the stored settings and sale, so edits to the message do not reach it.
 */
#include "WhatsAppShareDialog.h"

#include "DialogPanes.h"
#include "printing/receipts/ReceiptPdfService.h"
#include "printing/receipts/WhatsAppReceiptText.h"
#include "ui/Clipboard.h"
#include "ui/FlowLayout.h"
#include "ui/Icons.h"
#include "ui/SnackBar.h"
#include "ui/WhatsAppChat.h"
#include "ui/WindowMetrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <QCoroSignal>

namespace {

// Tints both chat icons on the form; the style sheet of the open button spells out the same colour
// as #25D366 and has to change with it.
const QColor kWhatsAppGreen(0x25, 0xD3, 0x66);

QLabel *boldLabel(const QString &text, int points, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("font-size: %1pt; font-weight: bold;").arg(points));
    return label;
}

// Shares the PDF after the dialog has gone; a failure is told on the screen.
QCoro::Task<> shareAfterClosing(QPointer<QWidget> screen, BusinessProfile settings, Sale sale)
{
    // sharePdf drops the returned task, so an exception that left this coroutine would reach
    // nobody; it is caught here and turned into a snack bar.
    try {
        QCoro::Task<> sharing = shareReceiptPdf(std::move(settings), std::move(sale));
        co_await sharing;
    } catch (const std::exception &e) {
        // The screen can be destroyed while the share is awaited; the QPointer then reads null and
        // the notice is skipped.
        if (screen)
            showSnackBar(screen,
                         QStringLiteral("No se pudo compartir el PDF: ")
                             + QString::fromUtf8(e.what()),
                         SnackKind::Error);
    }
}

} // namespace

// Copies settings and sale because sharePdf needs them after the caller's references may be gone.
// Both input fields start as children of the dialog and move under content once its layout takes
// them, so Qt's parent tree frees them.
WhatsAppShareDialog::WhatsAppShareDialog(QWidget *parent, const QString &phone,
                                         const BusinessProfile &settings, const Sale &sale,
                                         bool exchangeTicket)
    : QDialog(parent),
      m_screen(parent),
      m_settings(settings),
      m_sale(sale),
      m_phone(new QLineEdit(phone, this)),
      m_message(new QPlainTextEdit(whatsAppReceiptText(exchangeTicket, settings, sale), this))
{
    setObjectName(QStringLiteral("whatsAppShareDialog"));
    const QString title = sale.isCreditNote()
                              ? QStringLiteral("Compartir Nota de Crédito por WhatsApp")
                              : QStringLiteral("Compartir Comprobante por WhatsApp");
    setWindowTitle(title);
    setModal(true);
    // Without a parent there is nothing to measure against, so this width and the height cap at
    // the end are left to Qt.
    if (parent)
        setFixedWidth(int(dialogWidth(parent, 480)));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 16);
    QScrollArea *scroll = verticalScrollPane(QStringLiteral("whatsAppBody"), this);
    auto *content = new QWidget(scroll);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 24, 24, 8);
    layout->setSpacing(12);

    auto *header = new QHBoxLayout;
    auto *icon = new IconView(IconKind::ChatBubble, 24, IconTone::Text, content);
    icon->setColor(kWhatsAppGreen);
    header->addWidget(icon);
    auto *titleLabel = boldLabel(title, 16, content);
    titleLabel->setObjectName(QStringLiteral("whatsAppTitle"));
    titleLabel->setWordWrap(true);
    header->addWidget(titleLabel, 1);
    layout->addLayout(header);

    layout->addWidget(
        new QLabel(QStringLiteral("Número de WhatsApp (ej: 5491122334455)"), content));
    m_phone->setObjectName(QStringLiteral("whatsAppPhone"));
    m_phone->addAction(coloredIcon(IconKind::ChatBubble, kWhatsAppGreen),
                       QLineEdit::LeadingPosition);
    layout->addWidget(m_phone);
    auto *help = new QLabel(QStringLiteral("Código de país + área + número"), content);
    help->setProperty("textRole", QStringLiteral("muted"));
    layout->addWidget(help);

    layout->addWidget(boldLabel(QStringLiteral("Vista previa del mensaje:"), 12, content));
    m_message->setObjectName(QStringLiteral("whatsAppMessage"));
    m_message->setFrameShape(QFrame::NoFrame);
    m_message->setMaximumHeight(200);
    m_message->setStyleSheet(QStringLiteral(
        "QPlainTextEdit { background: #E8F5E9; color: #1B1B1B; border: 1px solid #A5D6A7;"
        " border-radius: 8px; padding: 6px; font-family: 'DejaVu Sans Mono', monospace; font-size: 11pt; }"));
    layout->addWidget(m_message);
    layout->addStretch();
    scroll->setWidget(content);
    // The scroll pane takes the spare height and the buttons are added outside it, so they stay in
    // view while a long form scrolls.
    outer->addWidget(scroll, 1);

    auto *buttons = new FlowLayout(nullptr, 8);
    buttons->setContentsMargins(24, 0, 24, 0);
    auto *close = new QPushButton(QStringLiteral("Cerrar"), this);
    close->setObjectName(QStringLiteral("whatsAppClose"));
    close->setProperty("variant", QStringLiteral("text"));
    auto *copy = new QPushButton(themedIcon(IconKind::Checklist, IconTone::Primary),
                                 QStringLiteral("Copiar Texto"), this);
    copy->setObjectName(QStringLiteral("whatsAppCopy"));
    auto *pdf = new QPushButton(themedIcon(IconKind::Receipt, IconTone::Primary),
                                QStringLiteral("Compartir PDF"), this);
    pdf->setObjectName(QStringLiteral("whatsAppSharePdf"));
    auto *open = new QPushButton(coloredIcon(IconKind::ChatBubble, Qt::white),
                                 QStringLiteral("Abrir en WhatsApp"), this);
    open->setObjectName(QStringLiteral("whatsAppOpen"));
    open->setStyleSheet(
        QStringLiteral("QPushButton { background: #25D366; color: white; border: none;"
                       " border-radius: 18px; padding: 8px 16px; font-weight: bold; }"));
    for (QPushButton *button : {close, copy, pdf, open})
        buttons->addWidget(button);
    outer->addLayout(buttons);

    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(copy, &QPushButton::clicked, this, &WhatsAppShareDialog::copyText);
    connect(pdf, &QPushButton::clicked, this, &WhatsAppShareDialog::sharePdf);
    connect(open, &QPushButton::clicked, this, &WhatsAppShareDialog::openWhatsApp);
    if (parent)
        setMaximumHeight(int(dialogHeight(parent, 0.9)));
}

QString WhatsAppShareDialog::phone() const
{
    return m_phone->text();
}

QString WhatsAppShareDialog::message() const
{
    return m_message->toPlainText();
}

void WhatsAppShareDialog::openWhatsApp()
{
    // Both texts are read before accept, while the dialog is still open. Closing leads to
    // deleteLater, which waits for the event loop, so m_screen can still be read after accept.
    const QString number = phone();
    const QString text = message();
    accept();
    openWhatsAppChat(m_screen, number, text);
}

void WhatsAppShareDialog::copyText()
{
    Clipboard::instance().setText(message());
    if (m_screen)
        showSnackBar(m_screen, QStringLiteral("Mensaje copiado al portapapeles."),
                     SnackKind::Success);
}

void WhatsAppShareDialog::sharePdf()
{
    accept();
    // The task is not awaited: QCoro starts it at once and lets it run on after the Task object is
    // dropped. It receives copies of the settings and sale, so it does not depend on the dialog,
    // which may be deleted first.
    shareAfterClosing(m_screen, m_settings, m_sale);
}

QCoro::Task<> showWhatsAppShareDialog(QWidget *parent, QString phone, BusinessProfile settings,
                                      Sale sale, bool exchangeTicket)
{
    QPointer<WhatsAppShareDialog> dialog = new WhatsAppShareDialog(parent, phone, settings, sale,
                                                                   exchangeTicket);
    dialog->open();
    auto finished = qCoro(dialog.data(), &QDialog::finished);
    co_await finished;
    // Null when the dialog was already destroyed, for instance along with its parent. deleteLater
    // rather than delete lets the slot that closed the dialog finish first.
    if (dialog)
        dialog->deleteLater();
}
