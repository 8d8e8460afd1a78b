/*
 * Plays both ends of an OAuth code sign-in: the browser that carries a code back to the
 * application, and the endpoints that redeem it. approve() and deny() build the return query,
 * returnTo() remembers the authorisation address and visit() fetches the redirect. token() later
 * checks the form against that remembered address, so a code can only be redeemed after approve().
 * userInfo() then accepts the bearer token that token() gave out.
 */
#include "FakeGoogle.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

const QString kAccessToken = QStringLiteral("ya29.token-de-prueba");

ScriptedAnswer json(int status, const QJsonObject &object)
{
    ScriptedAnswer answer = ScriptedAnswer::withStatus(status, QJsonDocument(object).toJson(QJsonDocument::Compact));
    answer.contentType = QByteArrayLiteral("application/json");
    return answer;
}

ScriptedAnswer invalidGrant()
{
    return json(400, {{QStringLiteral("error"), QStringLiteral("invalid_grant")}});
}

} // namespace

FakeGoogle::FakeGoogle(QObject *parent) : QObject(parent)
{
    m_server.setHandler([this](const RecordedRequest &request) { return answer(request); });
}

void FakeGoogle::approve(const QUrl &authorizationAddress)
{
    const QUrlQuery sent(authorizationAddress);
    QUrlQuery back;
    // The counter makes each code new, and token() compares with the latest one only: after a
    // second approve(), the code ending in 1 is refused and the one ending in 2 is accepted.
    back.addQueryItem(QStringLiteral("code"), QStringLiteral("4/código-%1").arg(++m_issued));
    back.addQueryItem(QStringLiteral("state"), sent.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded));
    back.addQueryItem(QStringLiteral("scope"), QStringLiteral("email profile openid"));
    returnTo(authorizationAddress, back);
}

void FakeGoogle::deny(const QUrl &authorizationAddress, const QString &error)
{
    const QUrlQuery sent(authorizationAddress);
    QUrlQuery back;
    back.addQueryItem(QStringLiteral("error"), error);
    back.addQueryItem(QStringLiteral("state"), sent.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded));
    returnTo(authorizationAddress, back);
}

void FakeGoogle::returnTo(const QUrl &authorizationAddress, const QUrlQuery &query)
{
    // Kept for token(), which needs the redirect address and the PKCE challenge of this sign-in.
    // Each call replaces it, also one that comes from deny().
    m_authorization = QUrlQuery(authorizationAddress);
    QUrl redirect(m_authorization.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    // Replaces any query the redirect address already had.
    redirect.setQuery(query);
    visit(redirect);
}

void FakeGoogle::visit(const QUrl &url)
{
    // Cleared first, so a test that waits for a non-zero status cannot take the previous page for
    // the new one. The request runs asynchronously and needs the event loop.
    m_pageStatus = 0;
    m_pageBody.clear();
    QNetworkRequest request(url);
    request.setTransferTimeout(10000);
    QNetworkReply *reply = m_browser.get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // Without an HTTP answer the attribute is invalid and toInt() gives 0.
        m_pageStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        m_pageBody = QString::fromUtf8(reply->readAll());
        reply->deleteLater();
    });
}

ScriptedAnswer FakeGoogle::answer(const RecordedRequest &request)
{
    if (request.path == tokenUrl().path() && request.method == "POST")
        return token(request);
    if (request.path == userInfoUrl().path() && request.method == "GET")
        return userInfo(request);
    return ScriptedAnswer::withStatus(404);
}

ScriptedAnswer FakeGoogle::token(const RecordedRequest &request)
{
    // The scripted refusal comes before the checks, so even a correct request gets it.
    if (tokenStatus != 200)
        return ScriptedAnswer::withStatus(tokenStatus, tokenRefusal);
    const QByteArray client = "Basic " + (clientId.toUtf8() + ':' + clientSecret.toUtf8()).toBase64();
    if (request.header("Authorization") != client)
        return json(401, {{QStringLiteral("error"), QStringLiteral("invalid_client")}});
    const QUrlQuery form(QString::fromUtf8(request.body));
    const auto field = [&](const QString &name) { return form.queryItemValue(name, QUrl::FullyDecoded); };
    // The S256 challenge is the SHA-256 of the verifier in unpadded base64url: 32 bytes give 43
    // characters. With padding it would end in "=" and never match.
    const QByteArray challenge =
        QCryptographicHash::hash(field(QStringLiteral("code_verifier")).toLatin1(), QCryptographicHash::Sha256)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    // Before the first returnTo() the remembered query is empty, so the S256 comparison fails and
    // any code is refused.
    const bool valid = field(QStringLiteral("grant_type")) == QLatin1String("authorization_code")
        && field(QStringLiteral("code")) == QStringLiteral("4/código-%1").arg(m_issued)
        && field(QStringLiteral("redirect_uri"))
            == m_authorization.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded)
        && m_authorization.queryItemValue(QStringLiteral("code_challenge_method")) == QLatin1String("S256")
        && QString::fromLatin1(challenge) == m_authorization.queryItemValue(QStringLiteral("code_challenge"));
    if (!valid)
        return invalidGrant();
    return json(200,
                {{QStringLiteral("access_token"), kAccessToken},
                 {QStringLiteral("token_type"), QStringLiteral("Bearer")},
                 {QStringLiteral("expires_in"), 3599}});
}

ScriptedAnswer FakeGoogle::userInfo(const RecordedRequest &request) const
{
    if (request.header("Authorization") != "Bearer " + kAccessToken.toUtf8())
        return json(401, {{QStringLiteral("error"), QStringLiteral("invalid_token")}});
    return json(200,
                {{QStringLiteral("email"), email},
                 {QStringLiteral("name"), name},
                 {QStringLiteral("verified_email"), emailVerified}});
}
