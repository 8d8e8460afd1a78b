/*
 * Turns each incoming request into a RecordedRequest, picks a ScriptedAnswer for it and carries
 * that out on the socket. Queued answers are used up in order before the handler is asked. Normal
 * replies go through a Qt responder, while dropped and cut ones act on the socket directly,
 * because they must break the HTTP exchange. Everything depends on the event loop running in the
 * server's thread.
 */
#include "FakeHttpServer.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {

QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get: return QByteArrayLiteral("GET");
    case QHttpServerRequest::Method::Put: return QByteArrayLiteral("PUT");
    case QHttpServerRequest::Method::Delete: return QByteArrayLiteral("DELETE");
    case QHttpServerRequest::Method::Post: return QByteArrayLiteral("POST");
    case QHttpServerRequest::Method::Head: return QByteArrayLiteral("HEAD");
    case QHttpServerRequest::Method::Options: return QByteArrayLiteral("OPTIONS");
    case QHttpServerRequest::Method::Patch: return QByteArrayLiteral("PATCH");
    default: return QByteArrayLiteral("OTHER");
    }
}

void write(QHttpServerResponder &responder, const ScriptedAnswer &answer)
{
    responder.writeStatusLine(QHttpServerResponder::StatusCode(answer.status));
    responder.writeHeader(QByteArrayLiteral("Content-Type"), answer.contentType);
    // The length is that of the body in bytes, so the client knows where the reply ends. Headers
    // have to be written before the body.
    responder.writeHeader(QByteArrayLiteral("Content-Length"), QByteArray::number(answer.body.size()));
    for (const auto &[name, value] : answer.headers)
        responder.writeHeader(name, value);
    responder.writeBody(answer.body);
}

} // namespace

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return QByteArray();
}

FakeHttpServer::FakeHttpServer(QObject *parent)
    : QAbstractHttpServer(parent)
{
    // Port 0 lets the system choose a free one, so several servers can run side by side; url()
    // needs the port returned here.
    m_port = listen(QHostAddress::LocalHost, 0);
}

FakeHttpServer::~FakeHttpServer() = default;

QUrl FakeHttpServer::url(const QString &path) const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_port);
    // The path is taken as decoded text: a "%" in it becomes "%25".
    url.setPath(path);
    return url;
}

void FakeHttpServer::setHandler(Handler handler)
{
    m_handler = std::move(handler);
}

void FakeHttpServer::enqueue(ScriptedAnswer answer)
{
    m_queue.push_back(std::move(answer));
}

bool FakeHttpServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    RecordedRequest recorded{methodName(request.method()),
                             request.url().path(),
                             request.query(),
                             request.headers(),
                             request.body(),
                             request.url().path(QUrl::FullyEncoded)};
    // Recorded before the answer is chosen, so requests that hang or lose their connection are
    // counted too.
    m_requests.append(recorded);

    ScriptedAnswer answer;
    if (!m_queue.empty()) {
        answer = std::move(m_queue.front());
        m_queue.pop_front();
    } else if (m_handler) {
        answer = m_handler(recorded);
    } else {
        answer.status = 404;
    }

    if (answer.kind == ScriptedAnswer::Kind::DropConnection) {
        socket->abort();
        return true;
    }
    if (answer.kind == ScriptedAnswer::Kind::CutBody) {
        // Announces the full size but sends half, rounded down: a 5-byte body is declared as 5 and
        // 2 bytes go out. The status is fixed at 200, and the answer's extra headers and delay are
        // not used.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + answer.contentType + "\r\nContent-Length: "
                      + QByteArray::number(answer.body.size()) + "\r\n\r\n"
                      + answer.body.left(answer.body.size() / 2));
        socket->flush();
        // Unlike abort(), this closes only after the pending bytes are written.
        socket->disconnectFromHost();
        return true;
    }
    // Shared because the responder can only be moved, while the timer's callback and the list of
    // hanging answers need to hold it beyond this call.
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    if (answer.kind == ScriptedAnswer::Kind::Hang) {
        m_hanging.push_back(std::move(responder));
        return true;
    }
    if (answer.delayMs <= 0) {
        write(*responder, answer);
        return true;
    }
    // The client may give up during the delay and the socket be deleted; the guard then becomes
    // null and nothing is written.
    QPointer<QTcpSocket> guard(socket);
    QTimer::singleShot(answer.delayMs, this, [responder, guard, answer] {
        if (guard && guard->state() == QAbstractSocket::ConnectedState)
            write(*responder, answer);
    });
    return true;
}

// Has nothing to do, since handleRequest() reports every request as handled.
void FakeHttpServer::missingHandler(const QHttpServerRequest &, QTcpSocket *)
{
}
