#include "CloudReplies.h"

#include "app/InstallationSettings.h"
#include "app/JsonValueText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace {

const QString kCouldNotComplete = QStringLiteral("No se pudo completar: ");
constexpr int kShownLength = 280;

} // namespace

bool isHttpSuccess(int status)
{
    return status >= 200 && status <= 299;
}

QString truncateText(const QString &text, int n)
{
    const QString trimmed = text.trimmed();
    return trimmed.size() > n ? trimmed.left(n) : trimmed;
}

QJsonObject decodeJsonObject(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    return document.isObject() ? document.object() : QJsonObject();
}

QJsonObject replyData(const QJsonObject &reply)
{
    return reply.value(QStringLiteral("data")).toObject();
}

QString cloudErrorMessage(int status, const QJsonObject &reply)
{
    const QJsonValue error = reply.value(QStringLiteral("error"));
    if (error.isObject() && error.toObject().contains(QStringLiteral("message")))
        return kCouldNotComplete
               + truncateText(jsonValueText(error.toObject().value(QStringLiteral("message"))),
                              kShownLength);
    if (error.isString() && !error.toString().isEmpty())
        return kCouldNotComplete + truncateText(error.toString(), kShownLength);
    const QJsonValue message = reply.value(QStringLiteral("message"));
    if (message.isString() && !message.toString().isEmpty())
        return kCouldNotComplete + truncateText(message.toString(), kShownLength);
    return QStringLiteral("No se pudo completar (error %1).").arg(status);
}

QString storeServiceErrorText(int status, const QByteArray &body, const QJsonObject &reply)
{
    const QString text = QString::fromUtf8(body);
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    const QStringView rest = QStringView(text).mid(start);
    if (status == 404 || rest.startsWith(QLatin1String("<!DOCTYPE"))
        || rest.startsWith(QLatin1String("<html")))
        return QStringLiteral(
            "No se pudo conectar con el servicio de tiendas. Intentá de nuevo en unos minutos.");
    return cloudErrorMessage(status, reply);
}

bool isDeviceNotRegistered(int status, const QByteArray &body)
{
    return status == 403 && QString::fromUtf8(body).contains(QLatin1String("no registrada"));
}

QString canonicalStoreMediaUrl(const QString &url, const QString &webHost)
{
    QString domain = webHost.trimmed();
    if (domain.startsWith(QLatin1String("www.")))
        domain.remove(0, 4);
    const qsizetype hostStart = url.startsWith(QLatin1String("https://"))  ? 8
                                : url.startsWith(QLatin1String("http://")) ? 7
                                                                           : -1;
    const qsizetype pathStart = hostStart < 0 ? -1 : url.indexOf(QLatin1Char('/'), hostStart);
    if (domain.isEmpty() || pathStart < 0)
        return url;
    const QStringView host = QStringView(url).mid(hostStart, pathStart - hostStart);
    const QStringView path = QStringView(url).mid(pathStart);
    if (host.startsWith(QLatin1String("www.")) || !host.endsWith(QString(QLatin1Char('.') + domain))
        || !path.startsWith(QLatin1String("/stores/media/")))
        return url;
    return QStringLiteral("https://www.") + domain + path.toString();
}

QString canonicalStoreMediaUrl(const QString &url)
{
    return canonicalStoreMediaUrl(url, InstallationSettings::instance().storeBuilderWebHost);
}
