#include "CloudExchange.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopedPointer>
#include <QStringDecoder>
#include <QTimer>

#include <QCoroNetworkReply>

namespace {

// The charset named by a Content-Type header, UTF-8 when it names none.
QByteArray declaredCharset(const QString &contentType)
{
    const qsizetype at = contentType.indexOf(QLatin1String("charset="), 0, Qt::CaseInsensitive);
    if (at < 0)
        return QByteArrayLiteral("utf-8");
    return contentType.mid(at + 8)
        .section(QLatin1Char(';'), 0, 0)
        .trimmed()
        .remove(QLatin1Char('"'))
        .toLatin1();
}

} // namespace

QCoro::Task<CloudReply> exchangeCloudJson(QUrl url, std::optional<QByteArray> body,
                                          std::chrono::milliseconds timeLimit)
{
    // Deleted later: the coroutine resumes inside the reply's finished signal.
    const QScopedPointer<QNetworkAccessManager, QScopedPointerDeleteLater> network(
        new QNetworkAccessManager);
    QNetworkRequest request(url);
    request.setRawHeader(QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json"));
    request.setRawHeader(QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json"));
    request.setTransferTimeout(int(timeLimit.count()));
    QNetworkReply *reply = body ? network->post(request, *body) : network->get(request);
    // The transfer time-out counts from the last byte; this one bounds the whole exchange.
    bool timedOut = false;
    QTimer::singleShot(timeLimit, reply, [reply, &timedOut] {
        if (reply->isRunning()) {
            timedOut = true;
            reply->abort();
        }
    });
    co_await reply;
    reply->deleteLater();

    CloudReply answer;
    const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() > 0;
    // Nothing else cancels the reply: a cancelled one ran out of time (the transfer time-out).
    if (timedOut || reply->error() == QNetworkReply::TimeoutError
        || reply->error() == QNetworkReply::OperationCanceledError) {
        answer.failure = kTimedOutText;
    } else if (!answered) {
        answer.failure = kNoConnectionText;
    } else {
        QStringDecoder decoder(
            declaredCharset(reply->header(QNetworkRequest::ContentTypeHeader).toString()));
        if (decoder.isValid())
            answer.text = decoder(reply->readAll());
        if (!decoder.isValid() || decoder.hasError())
            answer.failure = kInvalidReplyText;
    }
    co_return answer;
}
