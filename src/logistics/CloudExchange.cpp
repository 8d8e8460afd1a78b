/*
 * Sends one JSON request through sendHttpRequest and hands back either the decoded body or a fixed
 * failure text. An HttpTransportError ends here as a text, and the HTTP status is not looked at.
 * Callers must test failure before they use the text.
 */
#include "CloudExchange.h"

#include "app/HttpExchange.h"

#include <QStringDecoder>

namespace {

// The charset named by a Content-Type header, UTF-8 when it names none.
QByteArray declaredCharset(const QByteArray &contentType)
{
    const QString type = QString::fromLatin1(contentType);
    const qsizetype at = type.indexOf(QLatin1String("charset="), 0, Qt::CaseInsensitive);
    if (at < 0)
        return QByteArrayLiteral("utf-8");
    // Skips the 8 characters of "charset=", cuts at the next semicolon and drops blanks and
    // quotes: application/json; charset="ISO-8859-1"; v=1 gives ISO-8859-1.
    return type.mid(at + 8).section(QLatin1Char(';'), 0, 0).trimmed().remove(QLatin1Char('"')).toLatin1();
}

} // namespace

QCoro::Task<JsonExchange> exchangeCloudJson(QUrl url, std::optional<QByteArray> body,
                                            std::chrono::milliseconds timeLimit)
{
    HttpRequest request;
    // The optional's presence decides, not its length: an empty body is still a POST.
    request.method = body ? QByteArrayLiteral("POST") : QByteArrayLiteral("GET");
    request.url = std::move(url);
    request.headers = {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")},
                       {QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")}};
    request.body = body.value_or(QByteArray());
    request.timeLimit = timeLimit;

    JsonExchange answer;
    HttpReply reply;
    try {
        reply = co_await sendHttpRequest(std::move(request));
    } catch (const HttpTransportError &e) {
        // The whole-exchange limit and the transfer time-out both cancel the reply.
        const bool timedOut = e.networkError() == QNetworkReply::OperationCanceledError
                              || e.networkError() == QNetworkReply::TimeoutError;
        answer.failure = timedOut ? kTimedOutText : kNoConnectionText;
        co_return answer;
    }
    QStringDecoder decoder(declaredCharset(reply.contentType));
    if (decoder.isValid())
        answer.text = decoder(reply.body);
    // Asked after decoding, as the decoder notices bad bytes only while it converts; the text may
    // then be partly filled beside the failure.
    if (!decoder.isValid() || decoder.hasError())
        answer.failure = kInvalidReplyText;
    co_return answer;
}
