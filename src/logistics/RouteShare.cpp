/*
 * Turns a route's stops into a message for the driver and a directions link, and normalises phone
 * numbers for WhatsApp. One pass over the stops builds the numbered text and the address list
 * together, so the numbers in the text match the order of the link.
 */
#include "RouteShare.h"

#include "app/InstallationSettings.h"
#include "data/Money.h"
#include "app/WhatsAppLink.h"

QString argentineWhatsAppNumber(const QString &phone)
{
    QString digits;
    for (const QChar c : phone)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    if (digits.startsWith(QLatin1String("54")))
        return digits;
    // The zero has to go first, or the "15" behind it would not be at the start: "015 555-1234"
    // becomes "155551234", then "5551234", and returns as "5495551234".
    if (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    if (digits.startsWith(QLatin1String("15")))
        digits.remove(0, 2);
    return QStringLiteral("549") + digits;
}

QUrl routeDirectionsLink(const QStringList &addresses)
{
    const QUrl search(InstallationSettings::instance().mapsSearchUrl);
    // Only the scheme and authority of the configured search address survive; its path, query and
    // fragment are dropped.
    QByteArray link = search.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
                          .toEncoded() +
                      "/maps/dir";
    for (const QString &address : addresses)
        link += '/' + uriComponent(address);
    return QUrl::fromEncoded(link, QUrl::StrictMode);
}

std::optional<RouteShare> buildRouteShareText(const QList<Sale> &stops,
                                              const QHash<qint64, Client> &clients)
{
    QString text = QStringLiteral("*Hoja de Ruta de Reparto:*\n\n");
    QStringList addresses;
    for (const Sale &stop : stops) {
        // A stop without a client id and one whose client isn't loaded both end at cend, so one
        // test skips both.
        const auto client = stop.clientId ? clients.constFind(*stop.clientId) : clients.cend();
        if (client == clients.cend())
            continue;
        const QString address = client->address.value_or(QString()).trimmed();
        if (address.isEmpty())
            continue;
        addresses.append(address);
        // The number is the list's size after the append, so skipped stops leave no gap: if the
        // second of three has no address, the third is shown as 2.
        text += QStringLiteral("%1. *%2*\n").arg(addresses.size()).arg(stop.clientName.value_or(client->name));
        text += QStringLiteral("📍 ") + address + QLatin1Char('\n');
        if (client->phone)
            text += QStringLiteral("📞 ") + client->phone->trimmed() + QLatin1Char('\n');
        if (stop.isCashOnDelivery)
            text += QStringLiteral("💰 Cobrar: %1 (Contra Reembolso)\n").arg(moneyText(stop.total));
        if (const QString note = stop.deliveryNote.value_or(QString()).trimmed(); !note.isEmpty())
            text += QStringLiteral("📝 Nota: ") + note + QLatin1Char('\n');
        text += QStringLiteral("---\n");
    }
    if (addresses.isEmpty())
        return std::nullopt;
    const QUrl link = routeDirectionsLink(addresses);
    text += QStringLiteral("\n*🗺️ Abrir GPS con recorrido:*\n") + QString::fromUtf8(link.toEncoded()) +
            QLatin1Char('\n');
    return RouteShare{text, link};
}
