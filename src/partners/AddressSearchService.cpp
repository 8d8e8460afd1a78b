/*
 * Turns typed text into address suggestions over HTTP, and an address into a web-map link.
 * addressOptions filters out short text and hands the rest to searchAddresses, which sends one
 * request, awaits it under a time limit and passes the body to displayNames. Every failure on that
 * path ends in an empty list, so a caller can't tell it from a search without results.
 */
#include "AddressSearchService.h"

#include "app/InstallationSettings.h"
#include "app/LinkOpener.h"
#include "app/WhatsAppLink.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopedPointer>
#include <QStringDecoder>
#include <QTimer>

#include <QCoroNetworkReply>

namespace {

// The body as text by the charset of its content type (UTF-8 without one), then its
// "display_name" texts; an empty list when the body is not a list of such objects.
QStringList displayNames(const QByteArray &body, const QString &contentType)
{
    QString charset = QStringLiteral("utf-8");
    const qsizetype at = contentType.indexOf(QLatin1String("charset="), 0, Qt::CaseInsensitive);
    // The 8 is the length of "charset=". From 'application/json; charset="utf-8"; a=b' the steps
    // leave '"utf-8"' and then, without the quotes, 'utf-8'.
    if (at >= 0)
        charset = contentType.mid(at + 8)
                      .section(QLatin1Char(';'), 0, 0)
                      .trimmed()
                      .remove(QLatin1Char('"'));
    QStringDecoder decoder(charset.toLatin1().constData());
    if (!decoder.isValid())
        return {};
    // Decoding happens in this conversion to QString, so hasError can only be asked afterwards.
    const QString text = decoder(body);
    if (decoder.hasError())
        return {};
    QJsonParseError error;
    // fromJson expects UTF-8, whatever charset the body came in.
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return {};
    QStringList names;
    for (const QJsonValue &element : document.array()) {
        const QJsonValue name = element.toObject().value(QLatin1String("display_name"));
        // One malformed element discards the whole answer, including names already collected.
        if (!element.isObject() || !name.isString())
            return {};
        names.append(name.toString());
    }
    return names;
}

} // namespace

AddressSearchService::AddressSearchService(QUrl endpoint, std::chrono::milliseconds timeLimit)
    : m_endpoint(std::move(endpoint)), m_timeLimit(timeLimit)
{
}

AddressSearchService AddressSearchService::fromInstallation()
{
    return AddressSearchService(QUrl(InstallationSettings::instance().geocoderSearchUrl));
}

// The text is taken by value because the coroutine outlives the call. No member is read after the
// co_await, so the search doesn't need the service object to last until the answer.
QCoro::Task<QStringList> AddressSearchService::searchAddresses(QString text) const
{
    if (text.trimmed().isEmpty())
        co_return QStringList();
    const std::chrono::milliseconds timeLimit = m_timeLimit;
    QUrl url = m_endpoint;
    // setQuery replaces any query the endpoint already has.
    url.setQuery(QByteArrayLiteral("q=") + uriComponent(text)
                     + "&format=json&addressdetails=1&limit=5",
                 QUrl::StrictMode);

    // Deleted later: the coroutine resumes inside the reply's finished signal.
    const QScopedPointer<QNetworkAccessManager, QScopedPointerDeleteLater> network(
        new QNetworkAccessManager);
    QNetworkRequest request(url);
    request.setRawHeader(QByteArrayLiteral("User-Agent"),
                         QByteArrayLiteral("Brenvol_Local_App/1.0"));
    request.setTransferTimeout(int(timeLimit.count()));
    QNetworkReply *reply = network->get(request);
    // The transfer time-out counts from the last byte; this one bounds the whole exchange.
    QTimer::singleShot(timeLimit, reply, [reply] {
        // abort makes the reply finish with an error, which resumes the coroutine and yields the
        // empty list. With the reply as context, the timer lapses once the reply is deleted.
        if (reply->isRunning())
            reply->abort();
    });
    co_await reply;
    // The reply can still be read below, as deletion waits for the event loop.
    reply->deleteLater();

    if (reply->error() != QNetworkReply::NoError
        || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        co_return QStringList();
    co_return displayNames(reply->readAll(),
                           reply->header(QNetworkRequest::ContentTypeHeader).toString());
}

QCoro::Task<QStringList> AddressSearchService::addressOptions(QString text) const
{
    // Spaces count towards the length: "Av" asks nothing, "Av " is searched.
    if (!asksFor(text))
        co_return QStringList();
    co_return co_await searchAddresses(std::move(text));
}

QUrl mapsSearchLink(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return QUrl();
    return QUrl::fromEncoded(InstallationSettings::instance().mapsSearchUrl.toUtf8()
                                 + "?api=1&query=" + uriComponent(trimmed),
                             QUrl::StrictMode);
}

void verifyAddressInMaps(const QString &address)
{
    const QUrl link = mapsSearchLink(address);
    // A blank address arrives here as an invalid link.
    if (link.isValid())
        LinkOpener::instance().open(link);
}
