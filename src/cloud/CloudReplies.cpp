#include "CloudReplies.h"

#include "app/InstallationSettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <cmath>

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

QString jsonText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double number = value.toDouble();
        if (number == std::floor(number) && std::abs(number) < 1e15)
            return QString::number(qint64(number));
        return QString::number(number, 'g', 17);
    }
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    default:
        return QString();
    }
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
               + truncateText(jsonText(error.toObject().value(QStringLiteral("message"))),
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
    QUrl address(url);
    const QString host = address.host().toLower();
    const QString main = webHost.trimmed().toLower();
    if (main.isEmpty() || !address.isValid() || !host.endsWith(QLatin1Char('.') + main)
        || !address.path().startsWith(QLatin1String("/stores/media/")))
        return url;
    address.setHost(main);
    return address.toString();
}

QString canonicalStoreMediaUrl(const QString &url)
{
    return canonicalStoreMediaUrl(url, InstallationSettings::instance().storeBuilderWebHost);
}
