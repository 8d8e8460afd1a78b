#pragma once

#include <QObject>
#include <QString>
#include <QUrlQuery>

#include <memory>

class QHttpServer;

// The loopback listener that the browser returns to: 127.0.0.1 on a port chosen by the
// system, serving only "/callback". The first callback is answered with a page in Spanish
// (success only with a code and the expected state) and reported; every other path is 404.
class GoogleSignInListener final : public QObject
{
    Q_OBJECT

public:
    explicit GoogleSignInListener(QString expectedState, QObject *parent = nullptr);
    ~GoogleSignInListener() override;

    // Starts listening; false when no port could be opened.
    bool start();
    // "http://127.0.0.1:<port>/callback".
    QString redirectUri() const;
    // Stops taking connections now and goes away once the answer had time to leave.
    void closeLater();

Q_SIGNALS:
    // Queued after the answer was written, so the receiver may close the listener.
    void callbackReceived(const QUrlQuery &query);

private:
    std::unique_ptr<QHttpServer> m_server;
    QString m_expectedState;
    quint16 m_port = 0;
    bool m_answered = false;
};

// Whether a callback carries a code for this flow: a code, no error and the expected state.
bool isAcceptedCallback(const QUrlQuery &query, const QString &expectedState);
