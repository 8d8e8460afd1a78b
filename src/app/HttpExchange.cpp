/*
 * Sends one HTTP request and returns the answer whatever its status, so a 404 or 500 is a normal
 * result that callers must check. Only an exchange that broke off or brought no status throws.
 */
#include "HttpExchange.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QScopedPointer>
#include <QTimer>

#include <QCoroNetworkReply>

QCoro::Task<HttpReply> sendHttpRequest(HttpRequest request)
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
    // A status may already have arrived when the exchange was aborted or the connection closed.
    // Throwing then keeps a body cut short from passing as a complete answer.
    if (!status.isValid() || error == QNetworkReply::OperationCanceledError
        || error == QNetworkReply::RemoteHostClosedError)
        throw HttpTransportError(error);
    co_return HttpReply{status.toInt(), reply->readAll(), reply->rawHeader(QByteArrayLiteral("Content-Type"))};
}
