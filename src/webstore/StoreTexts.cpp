/*
 * Makes the texts the web store screens need: slugs from free text, domain messages and a check
 * for web addresses. The functions keep no state beyond constant tables and patterns, and
 * slugifyWhileTyping builds on slugify.
 */
#include "StoreTexts.h"

#include "app/JsonValueText.h"

#include <QRegularExpression>
#include <QUrl>

QString slugify(const QString &text)
{
    static const QList<std::pair<QString, QChar>> accents = {
        {QStringLiteral("áàäâ"), QLatin1Char('a')}, {QStringLiteral("éèëê"), QLatin1Char('e')},
        {QStringLiteral("íìïî"), QLatin1Char('i')}, {QStringLiteral("óòöô"), QLatin1Char('o')},
        {QStringLiteral("úùüû"), QLatin1Char('u')}, {QStringLiteral("ñ"), QLatin1Char('n')}};
    // Lower-casing first lets the accent table list small letters only. "  Café & Té " becomes
    // "café & té", then "cafe & te", and ends as "cafe-te".
    QString slug = text.trimmed().toLower();
    for (QChar &c : slug) {
        for (const auto &[marked, plain] : accents) {
            if (marked.contains(c))
                c = plain;
        }
    }
    static const QRegularExpression others(QStringLiteral("[^a-z0-9]+"));
    slug.replace(others, QStringLiteral("-"));
    static const QRegularExpression edges(QStringLiteral("^-+|-+$"));
    slug.remove(edges);
    if (slug.size() > 60) {
        slug.truncate(60);
        // The cut at 60 can fall right after a hyphen, which would bring back the trailing one
        // removed above.
        while (slug.endsWith(QLatin1Char('-')))
            slug.chop(1);
    }
    return slug;
}

QString slugifyWhileTyping(const QString &text)
{
    const QString slug = slugify(text);
    // The added "x" shows whether the last character is a separator: a blank gives "x", the letter
    // "a" gives "ax". So "mi " yields "mi-", and the user can go on to the next word.
    const QString lastCharacter = slugify(text.right(1) + QLatin1Char('x'));
    const bool endsInSeparator = !text.isEmpty() && lastCharacter == QLatin1String("x");
    // No hyphen is added to an empty slug, so none can lead, nor at 60 characters, which keeps the
    // limit.
    return endsInSeparator && !slug.isEmpty() && slug.size() < 60 ? slug + QLatin1Char('-') : slug;
}

QString domainResultText(const QJsonObject &domain)
{
    if (domain.value(QStringLiteral("verified")).toBool())
        return QStringLiteral("Dominio verificado.");
    const QString text = jsonValueText(domain.value(QStringLiteral("detail")));
    return text.isEmpty() ? QStringLiteral("Dominio agregado.")
                          : QStringLiteral("Dominio agregado: ") + text;
}

QString dnsHintText(const QString &siteIp, const QString &baseDomain)
{
    const QString address = siteIp.trimmed();
    const QString host = baseDomain.trimmed();
    if (!address.isEmpty() && !host.isEmpty())
        return QStringLiteral("DNS: registro A hacia %1 o CNAME hacia %2.").arg(address, host);
    if (!address.isEmpty())
        return QStringLiteral("DNS: registro A hacia %1.").arg(address);
    if (!host.isEmpty())
        return QStringLiteral("DNS: CNAME hacia %1 (o registro A con la IP del servidor).")
            .arg(host);
    return QStringLiteral("Apuntá el registro A/CNAME del dominio hacia el servidor.");
}

bool isWebAddress(const QString &url)
{
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    // Scheme and host are both required: a bare domain name has no scheme and is refused.
    return address.isValid()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !address.host().isEmpty();
}
