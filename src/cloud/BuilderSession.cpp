#include "BuilderSession.h"

#include "app/JsonValueText.h"
#include "app/OrderedJsonWriter.h"
#include "data/PreferenceStore.h"
#include "data/ProfileKey.h"
#include "data/SecretStore.h"
#include "data/storage/DatabaseError.h"

#include <QJsonDocument>

namespace {

const QString kDeviceToken = QStringLiteral("device_token");

// The preference's form: the session without its token.
QString storedForm(const BuilderSession &session)
{
    OrderedJsonWriter json(0);
    json.beginObject();
    json.key(QStringLiteral("email"));
    json.string(session.email);
    json.key(QStringLiteral("tenant_id"));
    json.string(session.tenantId);
    json.key(QStringLiteral("tenant_name"));
    json.string(session.tenantName);
    json.endObject();
    return json.text();
}

// Moves an older preference's token to SecretStore; on a failure the token is still used and
// the move is tried again at the next read.
void moveStoredToken(const BuilderSession &session)
{
    try {
        SecretStore::instance().write(builderTokenKey(), session.deviceToken);
        PreferenceStore::instance().setString(builderSessionKey(), storedForm(session));
    } catch (const DatabaseError &) {
    }
}

} // namespace

BuilderSession builderSessionFromJson(const QJsonObject &json)
{
    const auto text = [&](const QString &key) { return jsonValueText(json.value(key)); };
    return {text(QStringLiteral("email")), text(QStringLiteral("tenant_id")),
            text(QStringLiteral("tenant_name")), text(kDeviceToken)};
}

QString builderSessionKey()
{
    return profileKey(QStringLiteral("builder_session"));
}

QString builderTokenKey()
{
    return profileKey(QStringLiteral("builder_device_token"));
}

std::optional<BuilderSession> loadBuilderSession()
{
    try {
        const std::optional<QString> stored =
            PreferenceStore::instance().stringValue(builderSessionKey());
        if (!stored || stored->isEmpty())
            return std::nullopt;
        const QJsonDocument document = QJsonDocument::fromJson(stored->toUtf8());
        if (!document.isObject())
            return std::nullopt;
        BuilderSession session = builderSessionFromJson(document.object());
        if (!session.deviceToken.isEmpty())
            moveStoredToken(session);
        else
            session.deviceToken =
                SecretStore::instance().read(builderTokenKey()).value_or(QString());
        if (session.deviceToken.isEmpty() || session.tenantId.isEmpty())
            return std::nullopt;
        return session;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

void saveBuilderSession(const BuilderSession &session)
{
    SecretStore::instance().write(builderTokenKey(), session.deviceToken);
    PreferenceStore::instance().setString(builderSessionKey(), storedForm(session));
}

void clearBuilderSession()
{
    PreferenceStore::instance().remove(builderSessionKey());
    SecretStore::instance().remove(builderTokenKey());
}
