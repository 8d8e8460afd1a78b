/*
 * Picks one key out of free-form field text, chooses the provider by the key's prefix and asks
 * that provider for its model list. The HTTP status alone decides the outcome: 200 is valid,
 * another status is a refusal, and no status means that no response arrived. The key travels in a
 * header and so stays out of the address.
 */
#include "AiKeyCheck.h"

#include "app/AiKeys.h"
#include "app/InstallationSettings.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QScopedPointer>
#include <QTimer>

#include <QCoroNetworkReply>

namespace {

QString keyToCheck(const QString &fieldText)
{
    if (const std::optional<QString> gemini = firstGeminiKey(fieldText))
        return *gemini;
    // The first entry without its provider label or note, so that a labelled key goes to
    // its own provider and to no other.
    static const QRegularExpression separators(QStringLiteral("[\\r\\n,;]+"));
    // Example without a Gemini key: "groq: gsk_abc | mine" loses its label here, then everything
    // from the bar on, and the final trim leaves "gsk_abc".
    static const QRegularExpression labelled(QStringLiteral("^([a-zA-Z0-9_-]+)\\s*:\\s*(.+)$"));
    QString entry = fieldText.split(separators).value(0).trimmed();
    if (const QRegularExpressionMatch match = labelled.match(entry); match.hasMatch())
        entry = match.captured(2);
    // A bar at position 0 cuts nothing, since truncating there would leave an empty key.
    if (const qsizetype bar = entry.indexOf(QLatin1Char('|')); bar > 0)
        entry.truncate(bar);
    return entry.trimmed();
}

QUrl withPath(const QString &base, const QString &path)
{
    QString trimmed = base;
    // Takes off every trailing slash, because the paths passed in begin with their own.
    while (trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    return QUrl(trimmed + path);
}

} // namespace

QCoro::Task<AiKeyCheck> checkAiKey(QString fieldText, std::chrono::milliseconds timeLimit)
{
    const QString key = keyToCheck(fieldText.trimmed());
    const InstallationSettings &installation = InstallationSettings::instance();
    QNetworkRequest request;
    if (key.startsWith(QLatin1String("gsk_")) || key.startsWith(QLatin1String("sk-or-"))) {
        const bool groq = key.startsWith(QLatin1String("gsk_"));
        request.setUrl(groq ? withPath(installation.groqApiBaseUrl, QStringLiteral("/openai/v1/models"))
                            : withPath(installation.openRouterApiBaseUrl, QStringLiteral("/api/v1/models")));
        request.setRawHeader(QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + key.toUtf8());
    } else {
        request.setUrl(withPath(installation.geminiApiBaseUrl, QStringLiteral("/v1beta/models")));
        request.setRawHeader(QByteArrayLiteral("x-goog-api-key"), key.toUtf8());
    }
    // Qt counts this limit while no bytes move, so it bounds silence and not the whole transfer.
    request.setTransferTimeout(int(timeLimit.count()));
    // Deleted later: the coroutine resumes inside the reply's finished signal.
    const QScopedPointer<QNetworkAccessManager, QScopedPointerDeleteLater> network(new QNetworkAccessManager);
    // The manager is the reply's parent and deletes it, so there is no separate clean-up.
    QNetworkReply *reply = network->get(request);
    co_await reply;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Tested before the reply's error, because an answer such as 401 sets a network error too and
    // must count as a refusal.
    if (!status.isValid()) {
        // The reply's own error text may hold the address; only its kind is told.
        const bool late = reply->error() == QNetworkReply::TimeoutError ||
                          reply->error() == QNetworkReply::OperationCanceledError;
        co_return AiKeyCheck{AiKeyCheck::Outcome::NoConnection,
                             QStringLiteral("❌ Error de red al conectar con IA: ") +
                                 (late ? QStringLiteral("sin respuesta a tiempo") : QStringLiteral("sin conexión"))};
    }
    if (status.toInt() == 200)
        co_return AiKeyCheck{AiKeyCheck::Outcome::Valid, QStringLiteral("✅ ¡Conexión con IA validada con éxito!")};
    co_return AiKeyCheck{AiKeyCheck::Outcome::Refused,
                         QStringLiteral("❌ Error al validar API Key (Código %1)").arg(status.toInt())};
}
