#include "CloudHttp.h"

#include "app/OrderedJsonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopedPointer>
#include <QTimer>

#include <QCoroNetworkReply>

namespace {

void writeValue(OrderedJsonWriter &json, const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        json.boolean(value.toBool());
        break;
    case QJsonValue::Double: {
        const double number = value.toDouble();
        if (number == double(qint64(number)))
            json.integer(qint64(number));
        else
            json.number(number);
        break;
    }
    case QJsonValue::String:
        json.string(value.toString());
        break;
    case QJsonValue::Array:
        json.encoded(
            QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)));
        break;
    case QJsonValue::Object:
        json.encoded(
            QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact)));
        break;
    default:
        json.null();
        break;
    }
}

} // namespace

QCoro::Task<CloudReply> sendCloudRequest(CloudRequest request)
{
    // Deleted later: the coroutine resumes inside the reply's finished signal.
    const QScopedPointer<QNetworkAccessManager, QScopedPointerDeleteLater> network(
        new QNetworkAccessManager);
    QNetworkRequest message(request.url);
    for (const auto &header : request.headers)
        message.setRawHeader(header.first, header.second);
    message.setTransferTimeout(int(request.timeLimit.count()));
    QNetworkReply *reply = network->sendCustomRequest(message, request.method, request.body);
    // The transfer time-out counts from the last byte; this one bounds the whole exchange.
    QTimer::singleShot(request.timeLimit, reply, [reply] {
        if (reply->isRunning())
            reply->abort();
    });
    co_await reply;

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    if (!status.isValid() || error == QNetworkReply::OperationCanceledError
        || error == QNetworkReply::RemoteHostClosedError)
        throw CloudTransportError();
    co_return CloudReply{status.toInt(), reply->readAll()};
}

QString queryItem(const QString &name, const QString &value)
{
    return name + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QUrl cloudUrl(const QString &base, const QString &path, const QString &query)
{
    return QUrl(base + path + (query.isEmpty() ? QString() : QLatin1Char('?') + query));
}

JsonFields withFields(JsonFields fields, const JsonFields &extra)
{
    for (const auto &field : extra) {
        const auto same = std::find_if(fields.begin(), fields.end(),
                                       [&](const auto &held) { return held.first == field.first; });
        if (same != fields.end())
            same->second = field.second;
        else
            fields.append(field);
    }
    return fields;
}

QByteArray jsonBody(const JsonFields &fields)
{
    OrderedJsonWriter json(0);
    json.beginObject();
    for (const auto &[name, value] : withFields({}, fields)) {
        json.key(name);
        writeValue(json, value);
    }
    json.endObject();
    return json.toUtf8();
}
