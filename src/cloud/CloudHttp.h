#pragma once

#include "data/MessageError.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <chrono>

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;
// JSON object members in the order they are sent.
using JsonFields = QList<QPair<QString, QJsonValue>>;

struct CloudRequest
{
    QByteArray method = QByteArrayLiteral("GET");
    QUrl url;
    HttpHeaders headers;
    QByteArray body;
    std::chrono::milliseconds timeLimit{20000};
};

// The answer of any status.
struct CloudReply
{
    int status = 0;
    QByteArray body;
};

// No answer came (no network, refused, time limit). Its text never holds the address, a key or
// a token.
class CloudTransportError : public MessageError
{
public:
    CloudTransportError() : MessageError(QStringLiteral("El servidor no respondió.")) {}
};

// Sends the request; the whole exchange has the time limit. Throws CloudTransportError when no
// answer comes. TLS certificates are verified.
QCoro::Task<CloudReply> sendCloudRequest(CloudRequest request);

// "name=value" with the value percent-encoded.
QString queryItem(const QString &name, const QString &value);
// The base followed by the path and, when there is one, "?" and the query text.
QUrl cloudUrl(const QString &base, const QString &path, const QString &query = QString());
// The fields as one JSON object, in order; a later member of the same name replaces the value
// of the earlier one in its place.
QByteArray jsonBody(const JsonFields &fields);
// The fields with the extra ones added after them (same-name members replaced in place).
JsonFields withFields(JsonFields fields, const JsonFields &extra);
