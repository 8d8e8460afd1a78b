#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// This computer's session with the store builder, one per business profile: the e-mail,
// tenant id and tenant name in the profile's preference "builder_session", the device token
// in SecretStore (never in a preference, log or message).
struct BuilderSession
{
    QString email;
    QString tenantId;
    QString tenantName;
    QString deviceToken;
};

// Each member's text, "" when missing.
BuilderSession builderSessionFromJson(const QJsonObject &json);
// The open profile's preference key of the session.
QString builderSessionKey();
// The open profile's SecretStore key of the device token.
QString builderTokenKey();

// The stored session, or none when it is missing, unreadable or lacks its token or tenant id
// (failures give none). A preference that still holds the token, as older versions wrote it,
// has it moved to SecretStore.
std::optional<BuilderSession> loadBuilderSession();
// Stores the session. Throws DatabaseError.
void saveBuilderSession(const BuilderSession &session);
// Removes preference and token. Throws DatabaseError.
void clearBuilderSession();
