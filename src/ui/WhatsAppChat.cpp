/*
 * Tries the chat link first and puts the text on the clipboard only when that fails. The return
 * value carries the same outcome as the message.
 */
#include "WhatsAppChat.h"

#include "Clipboard.h"
#include "app/LinkOpener.h"
#include "SnackBar.h"
#include "app/WhatsAppLink.h"

bool openWhatsAppChat(QWidget *screen, const QString &phone, const QString &text)
{
    const bool opened = LinkOpener::instance().open(whatsAppLink(phone, text));
    if (!opened)
        Clipboard::instance().setText(text);
    // Checked after the copy, so a call without a screen still fills the clipboard.
    if (!screen)
        return opened;
    if (opened)
        showSnackBar(screen, QStringLiteral("Abriendo WhatsApp..."), SnackKind::Success);
    else
        showSnackBar(
            screen,
            QStringLiteral("No se pudo abrir WhatsApp: el mensaje quedó copiado al portapapeles."),
            SnackKind::Warning);
    return opened;
}
