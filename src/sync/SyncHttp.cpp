#include "SyncHttp.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopedPointer>
#include <QTimer>

#include <QCoroNetworkReply>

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

QCoro::Task<SyncHttpAnswer> postSyncJson(QUrl url, QByteArray body, std::chrono::milliseconds timeLimit)
{
    // Deleted later: the coroutine resumes inside the reply's finished signal.
    const QScopedPointer<QNetworkAccessManager, QScopedPointerDeleteLater> network(new QNetworkAccessManager);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setTransferTimeout(int(timeLimit.count()));
    QNetworkReply *reply = network->post(request, body);
    // The transfer time-out counts from the last byte; this one bounds the whole exchange.
    QTimer::singleShot(timeLimit, reply, [reply] {
        if (reply->isRunning())
            reply->abort();
    });
    co_await reply;

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    if (!status.isValid() || error == QNetworkReply::OperationCanceledError
        || error == QNetworkReply::RemoteHostClosedError)
        throw SyncNetworkError(reasonOf(error));
    co_return SyncHttpAnswer{status.toInt(), reply->readAll()};
}
