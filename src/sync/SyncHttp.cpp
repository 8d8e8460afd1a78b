#include "SyncHttp.h"

#include "app/HttpExchange.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

QString reasonOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("tiempo de espera agotado");
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
        return QStringLiteral("sin red");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("error TLS");
    default:
        return QStringLiteral("error de conexión");
    }
}

} // namespace

QString syncServerText(const QJsonValue &value, const QString &accountKey)
{
    QString text =
        value.isString()
            ? value.toString()
            : QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact))
                  .mid(1)
                  .chopped(1);
    if (!accountKey.isEmpty())
        text.replace(accountKey, QStringLiteral("…"));
    return text;
}

QString syncRefusalReason(int status, const QJsonObject &reply, const QString &accountKey)
{
    const QJsonValue error = reply.value(QStringLiteral("error"));
    if (status != 200)
        return error.isString() && !error.toString().isEmpty()
                   ? syncServerText(error, accountKey)
                   : QStringLiteral("HTTP ") + QString::number(status);
    if (error.isUndefined() || error.isNull())
        return QStringLiteral("rechazado por el servidor");
    return syncServerText(error, accountKey);
}

QCoro::Task<SyncHttpAnswer> postSyncJson(QUrl url, QByteArray body, std::chrono::milliseconds timeLimit)
{
    HttpRequest request;
    request.method = QByteArrayLiteral("POST");
    request.url = url;
    request.headers = {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")}};
    request.body = body;
    request.timeLimit = timeLimit;
    try {
        const HttpReply reply = co_await sendHttpRequest(request);
        co_return SyncHttpAnswer{reply.status, reply.body};
    } catch (const HttpTransportError &e) {
        throw SyncNetworkError(reasonOf(e.networkError()));
    }
}
