#include "SyncHttp.h"

#include "app/HttpExchange.h"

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
