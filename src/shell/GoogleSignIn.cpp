/*
 * Runs a Google sign-in from end to end: runFlow opens the browser, waits for it to return to a
 * loopback listener, trades the code it brings for an access token and reads the profile with that
 * token. A step that fails either returns an account with its error set or throws SignInRefusal,
 * which googleSignIn turns into the same kind of account. The state, the PKCE verifier and the
 * redirect address are made once per flow and must reach the later steps unchanged. The waits need
 * a running event loop.
 */
#include "GoogleSignIn.h"

#include "GoogleSignInListener.h"

#include "app/InstallationSettings.h"
#include "app/LinkOpener.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QScopedPointer>
#include <QUrlQuery>

#include <QCoroNetworkReply>
#include <QCoroSignal>

#include <array>
#include <memory>
#include <stdexcept>

namespace {

// Opens the messages for local, network and unreadable-answer failures. Steps that can name the
// cause themselves, such as a timed-out callback or a missing code, use a whole sentence of their
// own.
const QString kFailurePrefix = QStringLiteral("Error en la autenticación de Google: ");
// Error bodies are shown to the user; a long page would not fit a message.
constexpr qsizetype kShownBodyLength = 300;

// A failure whose text is shown as it is.
struct SignInRefusal
{
    QString text;
};

// Only the text is set: success and emailVerified keep their false defaults and the e-mail stays
// empty, so a failed account cannot pass for a verified one.
GoogleAccount failure(const QString &text)
{
    GoogleAccount account;
    account.error = text;
    return account;
}

// The URL alphabet has - and _ in place of + and /, so the text can stand in a query unescaped.
// PKCE prescribes this form, without padding, for the challenge.
QByteArray base64Url(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Unpadded Base64url of 32 bytes from the system's secure generator: 43 characters.
QByteArray randomToken()
{
    // Eight words of 4 bytes make the 32 bytes. Base64 turns them into 44 characters, the last one
    // a padding sign that base64Url drops. The machine's byte order does not matter for random
    // words.
    std::array<quint32, 8> words;
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    return base64Url(QByteArray(reinterpret_cast<const char *>(words.data()), sizeof(words)));
}

// Hashes the verifier's text, not the 32 bytes it was encoded from, because Google repeats the
// hash over the text it later receives as code_verifier.
QByteArray pkceChallenge(const QByteArray &verifier)
{
    return base64Url(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256));
}

// name=value pairs with every value percent-encoded.
QByteArray encodedPairs(const QList<std::pair<QString, QString>> &pairs)
{
    // Encoding comes before joining, so a separator inside a value cannot split a pair: the value
    // a&b is written a%26b.
    QByteArrayList parts;
    for (const auto &[name, value] : pairs)
        parts.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return parts.join('&');
}

QUrl authorizationAddress(const GoogleSignInConfig &config, const QString &redirectUri, const QByteArray &state,
                          const QByteArray &challenge)
{
    QUrl url = config.authorizationUrl;
    // Parameters already present in the configured address are kept and the new ones follow them:
    // x=1 becomes x=1&client_id=... and so on.
    QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    if (!query.isEmpty())
        query += '&';
    query += encodedPairs({{QStringLiteral("client_id"), config.clientId},
                           {QStringLiteral("response_type"), QStringLiteral("code")},
                           {QStringLiteral("redirect_uri"), redirectUri},
                           {QStringLiteral("scope"), QStringLiteral("openid email profile")},
                           {QStringLiteral("access_type"), QStringLiteral("offline")},
                           {QStringLiteral("prompt"), QStringLiteral("select_account")},
                           {QStringLiteral("state"), QString::fromLatin1(state)},
                           {QStringLiteral("code_challenge"), QString::fromLatin1(challenge)},
                           {QStringLiteral("code_challenge_method"), QStringLiteral("S256")}});
    // The pairs are percent-encoded already. Strict mode keeps their %xx sequences, whereas
    // decoded mode would encode each % again as %25.
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

// HTTP Basic with the form-encoded client identifier and secret (RFC 6749, section 2.3.1).
QByteArray basicAuthorization(const GoogleSignInConfig &config)
{
    // Each half is encoded before the colon is added, so a colon inside the identifier is not
    // taken for the separator: a:b becomes a%3Ab.
    const QByteArray credentials =
        QUrl::toPercentEncoding(config.clientId) + ':' + QUrl::toPercentEncoding(config.clientSecret);
    return "Basic " + credentials.toBase64();
}

// redirectUri must equal the one sent in the authorisation address, or Google refuses the code.
// The verifier shows that the exchange comes from the flow that sent the challenge.
QByteArray tokenRequestBody(const QString &code, const QString &redirectUri, const QByteArray &verifier)
{
    return encodedPairs({{QStringLiteral("code"), code},
                         {QStringLiteral("redirect_uri"), redirectUri},
                         {QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
                         {QStringLiteral("code_verifier"), QString::fromLatin1(verifier)}});
}

// Trims before cutting, so that leading blank space does not use up the 300 characters.
QString shownBody(const QByteArray &body)
{
    return QString::fromUtf8(body).trimmed().left(kShownBodyLength);
}

// An answer with whatever status it had. send throws only when there is no status at all, so
// callers compare with 200 themselves.
struct HttpResult
{
    int status = 0;
    QByteArray body;
};

// One request with a transfer time-out; throws SignInRefusal when no answer arrives.
QCoro::Task<HttpResult> send(QNetworkAccessManager &network, QNetworkRequest request,
                             std::chrono::milliseconds transferTimeout, std::optional<QByteArray> postBody)
{
    // The limit restarts whenever bytes move, so it bounds silence and not the whole request: with
    // 30 seconds, a slow but steady answer is not cut off.
    request.setTransferTimeout(int(transferTimeout.count()));
    // Deleted later: the coroutine resumes inside the reply's finished signal, and an aborted
    // reply still writes to itself after emitting it.
    const QScopedPointer<QNetworkReply, QScopedPointerDeleteLater> reply(
        postBody ? network.post(request, *postBody) : network.get(request));
    co_await reply.get();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status code means that no HTTP answer came, as when the host name cannot be resolved. A
    // 400 or 500 also sets the reply's error but has a status, so it goes back to the caller with
    // its body.
    if (!status.isValid()) {
        // Qt enforces the transfer limit by aborting the reply, which can surface as a cancelled
        // operation. Nothing here aborts a reply itself, so both codes are told as a time-out.
        if (reply->error() == QNetworkReply::TimeoutError || reply->error() == QNetworkReply::OperationCanceledError)
            throw SignInRefusal{kFailurePrefix + QStringLiteral("Google no respondió a tiempo.")};
        throw SignInRefusal{kFailurePrefix + reply->errorString()};
    }
    co_return HttpResult{status.toInt(), reply->readAll()};
}

// A top-level array parses without an error but has no named fields, so it is refused like broken
// JSON.
QJsonObject jsonObject(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw SignInRefusal{kFailurePrefix + QStringLiteral("Google envió una respuesta que no se pudo leer.")};
    return document.object();
}

// toString gives an empty string for a missing key and for a value that is not text, so absent,
// null, numeric and blank values all become nullopt.
std::optional<QString> optionalText(const QJsonObject &object, const QString &key)
{
    const QString text = object.value(key).toString().trimmed();
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// Both references are used after suspensions, so what they refer to must outlive the flow.
// googleSignIn keeps config in its own coroutine frame while it awaits this.
QCoro::Task<GoogleAccount> runFlow(const GoogleSignInConfig &config, LinkOpener &opener)
{
    // An empty address makes an invalid QUrl, so an unconfigured installation stops here, before a
    // port or a browser is opened.
    if (config.clientId.isEmpty() || !config.authorizationUrl.isValid() || !config.tokenUrl.isValid()
        || !config.userInfoUrl.isValid())
        co_return failure(kFailurePrefix
                          + QStringLiteral("el inicio con Google no está configurado en esta instalación."));

    // Two independent values: the state travels through the browser and back, while the verifier
    // stays here until the code exchange and only its hash goes out.
    const QByteArray state = randomToken();
    const QByteArray verifier = randomToken();
    // The listener outlives the flow by a moment, so that its page reaches the browser.
    const auto closeLater = [](GoogleSignInListener *listener) { listener->closeLater(); };
    std::unique_ptr<GoogleSignInListener, decltype(closeLater)> listener(
        new GoogleSignInListener(QString::fromLatin1(state)), closeLater);
    if (!listener->start())
        co_return failure(kFailurePrefix
                          + QStringLiteral("no se pudo abrir la conexión local para recibir la respuesta."));
    // Read after start, which settles the port.
    const QString redirectUri = listener->redirectUri();

    if (!opener.open(authorizationAddress(config, redirectUri, state, pkceChallenge(verifier))))
        co_return failure(kFailurePrefix + QStringLiteral("no se pudo abrir el navegador."));

    // An empty optional means that the time limit, five minutes by default, ran out before the
    // signal came.
    const std::optional<QUrlQuery> callback =
        co_await qCoro(listener.get(), &GoogleSignInListener::callbackReceived, config.callbackTimeLimit);
    // The query is held by value in callback, so the port can close before the network calls
    // begin.
    listener.reset();
    if (!callback)
        co_return failure(QStringLiteral("Se agotó el tiempo de espera del inicio de sesión con Google."));
    // Google returns the state with a code and with an error alike; anything else was not
    // sent by this flow's browser.
    if (callback->queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) != QString::fromLatin1(state))
        co_return failure(QStringLiteral("La respuesta recibida no corresponde a este inicio de sesión con Google."));
    // Comes after the state check, so that the error text of an unrelated request is not shown as
    // Google's. A user who declines comes back with error=access_denied.
    if (callback->hasQueryItem(QStringLiteral("error")))
        co_return failure(QStringLiteral("Google canceló la autenticación: ")
                          + callback->queryItemValue(QStringLiteral("error"), QUrl::FullyDecoded));
    const QString code = callback->queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    if (code.isEmpty())
        co_return failure(QStringLiteral("No se recibió código de autorización de Google."));

    // Deleted later, like the replies it owns: the flow ends inside a reply's signal.
    const QScopedPointer<QNetworkAccessManager, QScopedPointerDeleteLater> network(new QNetworkAccessManager);
    // The client authenticates in a header, so the secret never sits in a logged body.
    QNetworkRequest tokenRequest(config.tokenUrl);
    tokenRequest.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    tokenRequest.setRawHeader(QByteArrayLiteral("Authorization"), basicAuthorization(config));
    const HttpResult token =
        co_await send(*network, tokenRequest, config.transferTimeout, tokenRequestBody(code, redirectUri, verifier));
    // The body usually names the reason, such as invalid_grant for a code that has expired.
    if (token.status != 200)
        co_return failure(QStringLiteral("Error al validar credenciales con Google: ") + shownBody(token.body));
    const QString accessToken = jsonObject(token.body).value(QStringLiteral("access_token")).toString();
    if (accessToken.isEmpty())
        throw SignInRefusal{kFailurePrefix + QStringLiteral("Google no entregó un permiso de acceso.")};

    QNetworkRequest profileRequest(config.userInfoUrl);
    profileRequest.setRawHeader(QByteArrayLiteral("Authorization"), "Bearer " + accessToken.toUtf8());
    const HttpResult profile = co_await send(*network, profileRequest, config.transferTimeout, std::nullopt);
    if (profile.status != 200)
        co_return failure(QStringLiteral("Error al obtener perfil de Google: ") + shownBody(profile.body));
    const QJsonObject fields = jsonObject(profile.body);

    // success means that a profile was read, no more: the e-mail may still be missing or
    // unverified, so callers must look at emailVerified too. toBool gives false for a missing
    // field and for the text "true"; only a JSON true counts.
    GoogleAccount account;
    account.success = true;
    account.email = optionalText(fields, QStringLiteral("email"));
    account.name = optionalText(fields, QStringLiteral("name"));
    // Version 2 of the user information says "verified_email", OpenID Connect "email_verified".
    account.emailVerified = fields.value(QStringLiteral("verified_email")).toBool()
        || fields.value(QStringLiteral("email_verified")).toBool();
    co_return account;
}

} // namespace

// The two time limits keep their defaults from the struct.
GoogleSignInConfig GoogleSignInConfig::fromInstallation()
{
    const InstallationSettings &settings = InstallationSettings::instance();
    GoogleSignInConfig config;
    config.clientId = settings.googleClientId;
    config.clientSecret = settings.googleClientSecret;
    config.authorizationUrl = QUrl(settings.googleAuthorizationUrl);
    config.tokenUrl = QUrl(settings.googleTokenUrl);
    config.userInfoUrl = QUrl(settings.googleUserInfoUrl);
    return config;
}

QCoro::Task<GoogleAccount> googleSignIn(GoogleSignInConfig config, LinkOpener &opener)
{
    try {
        // Awaited inside the try, so that an exception thrown after a suspension of the flow still
        // reaches the handlers below.
        co_return co_await runFlow(config, opener);
    } catch (const SignInRefusal &refusal) {
        // SignInRefusal does not derive from std::exception and needs this handler of its own. Its
        // text is complete, so no prefix is added.
        co_return failure(refusal.text);
    } catch (const std::exception &e) {
        co_return failure(kFailurePrefix + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<GoogleAccount> googleSignIn()
{
    co_return co_await googleSignIn(GoogleSignInConfig::fromInstallation(), LinkOpener::instance());
}
