/*
 * Decides whether a shop address may be used, builds the addresses and headers of shop requests,
 * and sends them. A caller takes the base from wooApiBase and the headers from wooAuthHeaders,
 * appends its path, and passes the whole to sendWooRequest. That function applies wooUrlRefusal
 * again, so a caller that skipped the check still cannot send credentials to a refused address.
 */
#include "WooConnection.h"

#include "data/BusinessProfile.h"
#include "data/MessageError.h"

#include <QUrl>

QString wooHttpsRefusalText()
{
    return QStringLiteral("La URL de la tienda debe empezar con https://.");
}

std::optional<QString> wooUrlRefusal(const QString &url)
{
    const QUrl parsed(url.trimmed());
    const QString scheme = parsed.scheme().toLower();
    // An address typed without a scheme, such as "tienda.example", parses as a bare path with an
    // empty host and is refused.
    if (parsed.isValid() && !parsed.host().isEmpty()) {
        if (scheme == QStringLiteral("https"))
            return std::nullopt;
        const QString host = parsed.host().toLower();
        if (scheme == QStringLiteral("http") && (host == QStringLiteral("127.0.0.1") || host == QStringLiteral("localhost")))
            return std::nullopt;
    }
    return wooHttpsRefusalText();
}

QString wooApiBase(const QString &storeUrl)
{
    QString base = storeUrl.trimmed();
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + QStringLiteral("wp-json/wc/v3");
}

QString wooApiBase(const BusinessProfile &settings)
{
    return wooApiBase(settings.wooStoreUrl.value_or(QString()));
}

HttpHeaders wooAuthHeaders(const QString &consumerKey, const QString &consumerSecret)
{
    const QByteArray credentials = (consumerKey + QLatin1Char(':') + consumerSecret).toUtf8().toBase64();
    return {{QByteArrayLiteral("Authorization"), QByteArrayLiteral("Basic ") + credentials},
            {QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")}};
}

HttpHeaders wooAuthHeaders(const BusinessProfile &settings)
{
    return wooAuthHeaders(settings.wooConsumerKey.value_or(QString()), settings.wooConsumerSecret.value_or(QString()));
}

QString wordpressMediaUrl(const QString &base, const QString &path)
{
    const qsizetype cut = base.indexOf(QStringLiteral("/wp-json/wc/"));
    QString root = cut >= 0 ? base.left(cut) : base;
    if (cut < 0 && root.endsWith(QLatin1Char('/')))
        root.chop(1);
    const QString resource = path.startsWith(QLatin1Char('/')) ? path.mid(1) : path;
    return root + QStringLiteral("/wp-json/wp/v2/") + resource + QStringLiteral("?_wc_api=/wp-json/wc/v3");
}

QString wooEncoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QCoro::Task<HttpReply> sendWooRequest(QByteArray method, QString url, HttpHeaders headers, QByteArray body,
                                      std::chrono::milliseconds timeLimit)
{
    // This stands before the request is built, so no header leaves the process for a refused
    // address.
    if (const std::optional<QString> refusal = wooUrlRefusal(url))
        throw MessageError(*refusal);
    HttpRequest request;
    request.method = std::move(method);
    request.url = QUrl(url);
    request.headers = std::move(headers);
    request.body = std::move(body);
    request.timeLimit = timeLimit;
    co_return co_await sendHttpRequest(std::move(request));
}
