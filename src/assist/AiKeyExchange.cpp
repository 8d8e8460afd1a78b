/*
 * Carries the AI key text both ways between the settings record and the store builder. The push
 * sends the text it is given and does not read the settings; the fetch writes to them only when
 * they hold no key. Both turn a MessageError into an ordinary result, so a caller sees such a
 * failure as a value.
 */
#include "AiKeyExchange.h"

#include "app/ShellState.h"
#include "cloud/CloudReplies.h"
#include "cloud/StoreBuilderService.h"
#include "data/MessageError.h"

#include <QJsonArray>
#include <QJsonObject>

QCoro::Task<GeminiKeyPushResult> StoreGeminiKeyPusher::push(QString keyText)
{
    try {
        StoreBuilderService &builder = StoreBuilderService::instance();
        const QString base = builder.builderApiBase();
        const BuilderAuth auth = co_await builder.builderAuth();
        const QJsonObject data{{QStringLiteral("products"), QJsonArray()},
                               {QStringLiteral("categories"), QJsonArray()},
                               {QStringLiteral("ai"), QJsonObject{{QStringLiteral("gemini_api_key"), keyText}}}};
        const JsonFields body = withFields(auth.body, {{QStringLiteral("data"), data}});
        const CatalogPushResult pushed =
            co_await builder.pushToBuilder(cloudUrl(base, QStringLiteral("/sync/push")), jsonBody(body));
        // A push can fail in two ways: an error in the result is passed on as it stands, a thrown
        // one gets a prefix below.
        if (pushed.error)
            co_return GeminiKeyPushResult{false, *pushed.error};
        co_return GeminiKeyPushResult{true, QStringLiteral("Clave de IA Gemini sincronizada con el sitio web.")};
    } catch (const MessageError &error) {
        co_return GeminiKeyPushResult{false, QStringLiteral("Error de sincronización de IA: ") + error.message()};
    }
}

QString storedAiKeyText()
{
    return ShellState::instance().settings().loadOrCreateSettings().geminiApiKey.value_or(QString());
}

QCoro::Task<std::optional<QString>> fetchChatConfigKey()
{
    try {
        const HttpReply reply = co_await StoreBuilderService::instance().getFromBuilder(
            QStringLiteral("/erp/chat/config"), QString(), false);
        if (reply.status < 200 || reply.status > 299)
            co_return std::nullopt;
        // A missing "data" or key needs no check of its own: Qt's JSON lookups then give an empty
        // string, which ends in no key.
        const QJsonValue value =
            decodeJsonObject(reply.body).value(QStringLiteral("data")).toObject().value(QStringLiteral("geminiApiKey"));
        const QString key = value.toString().trimmed();
        if (!value.isString() || key.isEmpty())
            co_return std::nullopt;
        ShellState &state = ShellState::instance();
        // Loaded after the await, with no suspension before the save, so the whole-record save
        // does not put back values read before the request.
        BusinessProfile profile = state.settings().loadOrCreateSettings();
        if (profile.geminiApiKey.value_or(QString()).isEmpty()) {
            profile.geminiApiKey = key;
            state.settings().saveSettings(profile);
            // Comes after the save, so that a profile read again from here on finds the new key.
            state.businessProfile().invalidate();
        }
        co_return key;
    } catch (const MessageError &) {
        co_return std::nullopt;
    }
}
