#pragma once

#include "FakeHttpServer.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

// Google's token and user-information endpoints on 127.0.0.1, and the browser that comes back
// to an application's loopback address. The token endpoint checks what a real one checks:
// the client in the Basic header, the code it handed out, the redirect address and the PKCE
// verifier (S256) against the challenge of the authorisation address.
class FakeGoogle final : public QObject
{
    Q_OBJECT

public:
    explicit FakeGoogle(QObject *parent = nullptr);

    const QString clientId = QStringLiteral("cliente-prueba.apps.googleusercontent.com");
    const QString clientSecret = QStringLiteral("secreto-de-prueba");
    QUrl authorizationUrl() const { return m_server.url(QStringLiteral("/o/oauth2/v2/auth")); }
    QUrl tokenUrl() const { return m_server.url(QStringLiteral("/token")); }
    QUrl userInfoUrl() const { return m_server.url(QStringLiteral("/oauth2/v2/userinfo")); }

    // The account that signs in.
    QString email = QStringLiteral("ana.gomez@gmail.com");
    QString name = QStringLiteral("Ana Gómez");
    bool emailVerified = true;
    // An answer other than 200 refuses every code with this body.
    int tokenStatus = 200;
    QByteArray tokenRefusal = QByteArrayLiteral("{\"error\":\"invalid_grant\",\"error_description\":\"Bad Request\"}");

    // The browser after the user agreed: back to the redirect address with a code and the state.
    void approve(const QUrl &authorizationAddress);
    // The browser after the user cancelled: back with the error and the state.
    void deny(const QUrl &authorizationAddress, const QString &error = QStringLiteral("access_denied"));
    // The browser back with the query exactly as given.
    void returnTo(const QUrl &authorizationAddress, const QUrlQuery &query);
    // Any address, as a browser would fetch it.
    void visit(const QUrl &url);

    // What the last visit got back: its status (0 while waiting or without answer) and body.
    int pageStatus() const { return m_pageStatus; }
    QString pageBody() const { return m_pageBody; }
    QList<RecordedRequest> requests() const { return m_server.requests(); }

private:
    ScriptedAnswer answer(const RecordedRequest &request);
    ScriptedAnswer token(const RecordedRequest &request);
    ScriptedAnswer userInfo(const RecordedRequest &request) const;

    FakeHttpServer m_server;
    QNetworkAccessManager m_browser;
    QUrlQuery m_authorization;
    int m_pageStatus = 0;
    QString m_pageBody;
    int m_issued = 0;
};
