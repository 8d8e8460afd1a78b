/*
 * Builds a dialog that offers one route in two ways: its link as a QR code to scan, and its text
 * to send by WhatsApp. The share is kept as a member because the send button needs the text long
 * after the constructor has ended.
 */
#include "RouteShareDialog.h"

#include "RouteQrView.h"

#include "ui/Clipboard.h"
#include "ui/Icons.h"
#include "app/LinkOpener.h"
#include "ui/SnackBar.h"
#include "app/WhatsAppLink.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The body reads m_share, as the parameter has been moved from by then.
RouteShareDialog::RouteShareDialog(RouteShare share, QWidget *parent)
    : QDialog(parent), m_share(std::move(share))
{
    setObjectName(QStringLiteral("routeShareDialog"));
    setWindowTitle(QStringLiteral("Compartir Hoja de Ruta GPS"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    auto *title = new QLabel(QStringLiteral("Compartir Hoja de Ruta GPS"), this);
    title->setProperty("textRole", QStringLiteral("title"));
    layout->addWidget(title);
    auto *scan = new QLabel(
        QStringLiteral("Escaneá este QR con el celular para abrir la ruta en Google Maps:"), this);
    scan->setWordWrap(true);
    layout->addWidget(scan);
    // The percent-encoded link is plain ASCII, so accents and spaces in it reach the QR code in a
    // form a browser takes.
    layout->addWidget(new RouteQrView(QString::fromUtf8(m_share.link.toEncoded()), this), 0,
                      Qt::AlignCenter);
    layout->addWidget(new QLabel(QStringLiteral("O compartila directamente por WhatsApp:"), this));
    auto *send = new QPushButton(themedIcon(IconKind::ChatBubble, IconTone::OnPrimary),
                                 QStringLiteral("Enviar a Chofer por WhatsApp"), this);
    send->setObjectName(QStringLiteral("sendRouteToDriver"));
    send->setStyleSheet(QStringLiteral("background: #25D366; color: white; font-weight: bold;"
                                       "padding: 10px; border-radius: 8px;"));
    connect(send, &QPushButton::clicked, this, &RouteShareDialog::sendRouteToDriver);
    layout->addWidget(send);
    auto *buttons = new QDialogButtonBox(this);
    // The reject role makes the box emit rejected(), which the connection below turns into closing
    // the dialog.
    buttons->addButton(QStringLiteral("CERRAR"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("closeShare"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// When the link cannot be opened, the bare share text goes to the clipboard, without the WhatsApp
// link around it, ready to paste elsewhere.
void RouteShareDialog::sendRouteToDriver()
{
    if (LinkOpener::instance().open(whatsAppLink(QString(), m_share.text)))
        return;
    Clipboard::instance().setText(m_share.text);
    showSnackBar(this, QStringLiteral("Copiado al portapapeles"));
}
