/*
 * Shows a phone number and a message for editing and hands them to WhatsApp. The two input widgets
 * are the only state: phone() and message() read them live, so send() passes on what the user last
 * typed. The opening itself, with its clipboard fallback, sits in the free function
 * openWhatsAppLink(), which needs no dialog and takes a widget as context for its notice.
 */
#include "WhatsAppMessageDialog.h"

#include "HubWidgets.h"
#include "treasury/screens/cash/CashScreenKit.h"

#include "app/LinkOpener.h"
#include "app/WhatsAppLink.h"
#include "ui/Clipboard.h"
#include "ui/Icons.h"
#include "ui/SnackBar.h"
#include "ui/ThemeStyle.h"
#include "ui/WindowMetrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor kWhatsAppGreen(0x25, 0xD3, 0x66);

} // namespace

WhatsAppMessageDialog::WhatsAppMessageDialog(const QString &title, const QString &phone,
                                             const QString &message, QWidget *parent)
    : QDialog(parent), m_phone(new QLineEdit(this)), m_message(new QPlainTextEdit(this))
{
    setWindowTitle(title);
    auto *header = new QHBoxLayout;
    auto *icon = new IconView(IconKind::ChatBubble, 24, IconTone::Success, this);
    // darker(130) divides the brightness by 1.3, here from 211 to about 162, so the icon stands
    // out more on a light background.
    icon->setColor(kWhatsAppGreen.darker(130));
    auto *heading = cashLabel(title, QStringLiteral("whatsAppTitle"), this);
    heading->setProperty("textRole", QStringLiteral("title"));
    header->addWidget(icon);
    header->addWidget(heading, 1);

    auto *phoneLabel = new QLabel(QStringLiteral("Número de WhatsApp (ej: 5491122334455)"), this);
    phoneLabel->setBuddy(m_phone);
    m_phone->setObjectName(QStringLiteral("whatsAppPhone"));
    // Only a hint for on-screen keyboards: typed or pasted text is not filtered, so phone() can
    // return spaces or signs.
    m_phone->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    m_phone->addAction(themedIcon(IconKind::ChatBubble, IconTone::Muted),
                       QLineEdit::LeadingPosition);
    m_phone->setText(phone);

    auto *caption = new QLabel(QStringLiteral("Mensaje a enviar:"), this);
    QFrame *box = tintedBox(QStringLiteral("whatsAppMessageBox"), kWhatsAppGreen, this);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(8, 6, 8, 6);
    m_message->setObjectName(QStringLiteral("whatsAppMessage"));
    m_message->setFrameShape(QFrame::NoFrame);
    // Without a background of its own the editor lets the tint of the box show through.
    m_message->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    m_message->setPlainText(message);
    boxLayout->addWidget(m_message);
    // Longer messages scroll inside the editor instead of stretching the dialog.
    box->setMaximumHeight(150);

    QPushButton *open = coloredButton(QStringLiteral("Abrir en WhatsApp"),
                                      QStringLiteral("whatsAppOpen"), kWhatsAppGreen.darker(115),
                                      this);
    open->setIcon(coloredIcon(IconKind::ArrowForward, Qt::white));
    connect(open, &QPushButton::clicked, this, &WhatsAppMessageDialog::send);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 22, 24, 18);
    layout->setSpacing(8);
    layout->addLayout(header);
    layout->addSpacing(4);
    layout->addWidget(phoneLabel);
    layout->addWidget(m_phone);
    layout->addWidget(caption);
    layout->addWidget(box);
    layout->addSpacing(6);
    layout->addLayout(hubDialogActions(this, QStringLiteral("whatsAppCancel"), open));
    setFixedWidth(int(dialogWidth(parent, 480)));
}

QString WhatsAppMessageDialog::phone() const
{
    return m_phone->text();
}

QString WhatsAppMessageDialog::message() const
{
    return m_message->toPlainText();
}

void WhatsAppMessageDialog::send()
{
    // The parent is preferred as context because accept() closes this dialog right after, and a
    // notice shown in it would vanish with it.
    openWhatsAppLink(parentWidget() ? parentWidget() : this, phone(), message());
    accept();
}

bool openWhatsAppLink(QWidget *context, const QString &phone, const QString &message)
{
    if (LinkOpener::instance().open(whatsAppLink(phone, message)))
        return true;
    // Reached when the link did not open. Just the message is copied, not the number, and the
    // false result lets a caller tell this case apart.
    Clipboard::instance().setText(message);
    showSnackBar(context, QStringLiteral("Copiado al portapapeles"));
    return false;
}
