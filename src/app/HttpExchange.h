#pragma once

#include "data/MessageError.h"

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QPair>
#include <QUrl>

#include <QCoroTask>

#include <chrono>

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

struct HttpRequest
{
    QByteArray method = QByteArrayLiteral("GET");
    QUrl url;
    HttpHeaders headers;
    QByteArray body;
    std::chrono::milliseconds timeLimit{20000};
};

// The answer of any status.
struct HttpReply
{
    int status = 0;
    QByteArray body;
    QByteArray contentType; // the Content-Type header, e.g. "application/json; charset=utf-8"
};

// No answer came (no network, refused, time limit). Its text never holds the address, a key or
// a token; networkError() tells why for callers that name the reason.
class HttpTransportError : public MessageError
{
public:
    explicit HttpTransportError(QNetworkReply::NetworkError error)
        : MessageError(QStringLiteral("El servidor no respondió.")), m_error(error)
    {
    }
    QNetworkReply::NetworkError networkError() const { return m_error; }

private:
    QNetworkReply::NetworkError m_error;
};

// Sends the request; the whole exchange has the time limit. Throws HttpTransportError when no
// answer comes. TLS certificates are verified.
QCoro::Task<HttpReply> sendHttpRequest(HttpRequest request);
