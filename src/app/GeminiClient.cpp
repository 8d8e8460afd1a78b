/*
 * Sends one JSON request to Gemini and reports the outcome as a GeminiAnswer instead of throwing
 * for network or HTTP errors. A caller builds the address with geminiModelUrl, awaits
 * postToGemini, and passes the body of a good answer to candidateText.
 */
#include "GeminiClient.h"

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

QUrl geminiModelUrl(QUrl base, const QString &model)
{
    QString path = base.path();
    // A base path of "/proxy/" becomes "/proxy", so the result has no double slash.
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    base.setPath(path + QStringLiteral("/v1beta/models/") + model + QStringLiteral(":generateContent"));
    return base;
}

// The parameters are taken by value because the coroutine outlives the call expression, and
// references could dangle while it is suspended.
QCoro::Task<GeminiAnswer> postToGemini(QUrl url, QString key, QByteArray body, std::chrono::milliseconds timeLimit)
{
    // Deleted later: the coroutine resumes inside the reply's finished signal.
    const QScopedPointer<QNetworkAccessManager, QScopedPointerDeleteLater> network(new QNetworkAccessManager);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader(QByteArrayLiteral("x-goog-api-key"), key.toUtf8());
    request.setTransferTimeout(int(timeLimit.count()));
    QNetworkReply *reply = network->post(request, body);
    bool timedOut = false;
    // The transfer time-out restarts with progress, this timer does not. With reply as its context
    // it is dropped when the reply is deleted, and the isRunning check keeps it from touching
    // timedOut once the exchange is over.
    QTimer::singleShot(timeLimit, reply, [reply, &timedOut] {
        if (reply->isRunning()) {
            timedOut = true;
            reply->abort();
        }
    });
    co_await reply;

    GeminiAnswer answer;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without a status no HTTP response came. An aborted request ends in OperationCanceledError,
    // so that error counts as late too.
    if (!status.isValid()) {
        const bool late = timedOut || reply->error() == QNetworkReply::TimeoutError
                          || reply->error() == QNetworkReply::OperationCanceledError;
        answer.failureReason = late ? QStringLiteral("sin respuesta a tiempo") : QStringLiteral("sin conexión");
        co_return answer;
    }
    answer.status = status.toInt();
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The body is kept for error statuses as well, so callers can read what the server said.
    answer.body = utf8.decode(reply->readAll());
    if (answer.status != 200)
        answer.failureReason = QStringLiteral("código %1").arg(answer.status);
    else if (utf8.hasError())
        answer.failureReason = QStringLiteral("respuesta inesperada");
    co_return answer;
}

std::optional<QString> candidateText(const QString &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8());
    const QJsonArray candidates = document.object().value(QLatin1String("candidates")).toArray();
    if (!document.isObject() || candidates.isEmpty())
        return std::nullopt;
    const QJsonArray parts = candidates.first().toObject().value(QLatin1String("content")).toObject()
                                 .value(QLatin1String("parts")).toArray();
    // Missing members turn into empty values on the way, so a candidate without text gives an
    // empty string, not none.
    return parts.first().toObject().value(QLatin1String("text")).toString();
}
