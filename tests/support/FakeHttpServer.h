#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <deque>
#include <functional>
#include <memory>

class QHttpServerResponder;

// One request as the fake received it.
struct RecordedRequest
{
    QByteArray method;
    QString path;
    QUrlQuery query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // The path as it came, percent-encoding kept ("/a%2Fb" stays one segment).
    QString encodedPath;

    // The first header of that name (case-insensitive), or a null array.
    QByteArray header(const QByteArray &name) const;
};

// How the fake answers one request.
struct ScriptedAnswer
{
    // CutBody sends the status, the headers with the full Content-Length and half of the
    // body, then closes the connection.
    enum class Kind { Answer, Hang, DropConnection, CutBody };

    Kind kind = Kind::Answer;
    int status = 200;
    QByteArray body;
    QByteArray contentType = QByteArrayLiteral("text/xml; charset=utf-8");
    QList<QPair<QByteArray, QByteArray>> headers; // beside Content-Type
    int delayMs = 0;

    static ScriptedAnswer hang() { return ofKind(Kind::Hang); }
    static ScriptedAnswer dropConnection() { return ofKind(Kind::DropConnection); }
    static ScriptedAnswer cutBody(QByteArray body)
    {
        ScriptedAnswer answer = ofKind(Kind::CutBody);
        answer.body = std::move(body);
        return answer;
    }
    static ScriptedAnswer withStatus(int status, QByteArray body = QByteArray())
    {
        ScriptedAnswer answer;
        answer.status = status;
        answer.body = std::move(body);
        return answer;
    }

private:
    static ScriptedAnswer ofKind(Kind kind)
    {
        ScriptedAnswer answer;
        answer.kind = kind;
        return answer;
    }
};

// A scriptable HTTP server on 127.0.0.1 (random port): records every request and answers
// with the queued answers first, then with the handler (404 without one).
class FakeHttpServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    using Handler = std::function<ScriptedAnswer(const RecordedRequest &)>;

    explicit FakeHttpServer(QObject *parent = nullptr);
    ~FakeHttpServer() override;

    // The server's address with that path.
    QUrl url(const QString &path = QString()) const;
    void setHandler(Handler handler);
    void enqueue(ScriptedAnswer answer);
    QList<RecordedRequest> requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    quint16 m_port = 0;
    Handler m_handler;
    std::deque<ScriptedAnswer> m_queue;
    QList<RecordedRequest> m_requests;
    // Answers that never come, kept until the server goes away.
    std::vector<std::shared_ptr<QHttpServerResponder>> m_hanging;
};
