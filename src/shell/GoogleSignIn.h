#pragma once

#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <optional>

class LinkOpener;

// The Google account that the browser proved, or why it did not.
struct GoogleAccount
{
    bool success = false;
    std::optional<QString> email;
    std::optional<QString> name;
    // Google vouches that the account owns the e-mail.
    bool emailVerified = false;
    QString error;
};

// The Google client and its endpoints, from the installation settings, and the time limits.
struct GoogleSignInConfig
{
    QString clientId;
    QString clientSecret;
    QUrl authorizationUrl;
    QUrl tokenUrl;
    QUrl userInfoUrl;
    // How long the browser may take to come back to the loopback listener.
    std::chrono::milliseconds callbackTimeLimit = std::chrono::minutes(5);
    std::chrono::milliseconds transferTimeout = std::chrono::seconds(30);

    static GoogleSignInConfig fromInstallation();
};

// The OAuth 2.0 authorisation-code flow of an installed application: a listener on
// 127.0.0.1 (port chosen by the system) serving "/callback", the system browser through the
// link opener, a random state checked on return, PKCE (S256), then the code exchange and the
// user-information call. Never throws; the tokens are kept nowhere.
QCoro::Task<GoogleAccount> googleSignIn(GoogleSignInConfig config, LinkOpener &opener);
// The same with the installation's settings and the process link opener.
QCoro::Task<GoogleAccount> googleSignIn();
