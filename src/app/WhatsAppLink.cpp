/*
 * Puts the link together from already encoded bytes, so the strict parse takes the text's escapes
 * as they are and does not encode them again.
 */
#include "WhatsAppLink.h"

#include "app/InstallationSettings.h"
#include "app/TextFormat.h"

QUrl whatsAppLink(const QString &phone, const QString &text)
{
    QByteArray link = "https://" + QUrl::toAce(InstallationSettings::instance().whatsAppHost) + '/'
                      + digitsOnly(phone).toLatin1();
    if (!text.isEmpty())
        link += "?text=" + uriComponent(text);
    return QUrl::fromEncoded(link, QUrl::StrictMode);
}

QByteArray uriComponent(const QString &text)
{
    return QUrl::toPercentEncoding(text);
}
