#include "ChatRecords.h"

#include "app/JsonValueText.h"
#include "data/Clock.h"

#include <QJsonValue>

namespace {

QString textOr(const QJsonObject &object, const QString &key, const QString &fallback)
{
    const QJsonValue value = object.value(key);
    return value.isUndefined() || value.isNull() ? fallback : jsonValueText(value);
}

QDateTime localTimeOrNow(const QJsonValue &value)
{
    QDateTime parsed = QDateTime::fromString(jsonValueText(value), Qt::ISODateWithMs);
    if (!parsed.isValid())
        return Clock::instance().now().toLocalQDateTime();
    return parsed.toLocalTime();
}

} // namespace

ChatConversation chatConversationFromJson(const QJsonObject &object)
{
    const QJsonValue assigned = object.value(QStringLiteral("assignedAccountId"));
    if (!assigned.isUndefined() && !assigned.isNull() && !assigned.isString())
        throw UnreadableChatReply("assignedAccountId is not text");
    const QJsonObject contact = object.value(QStringLiteral("contact")).toObject();
    ChatConversation conversation;
    conversation.id = textOr(object, QStringLiteral("id"), QString());
    conversation.status = textOr(object, QStringLiteral("status"), conversation.status);
    conversation.channel = textOr(object, QStringLiteral("channel"), conversation.channel);
    conversation.lastMessageAt = localTimeOrNow(object.value(QStringLiteral("lastMessageAt")));
    conversation.contactName = textOr(contact, QStringLiteral("name"), conversation.contactName);
    conversation.visitorId = textOr(contact, QStringLiteral("visitorId"), QString());
    return conversation;
}

ChatMessage chatMessageFromJson(const QJsonObject &object)
{
    const QJsonValue meta = object.value(QStringLiteral("meta"));
    if (!meta.isUndefined() && !meta.isNull() && !meta.isObject())
        throw UnreadableChatReply("meta is not an object");
    ChatMessage message;
    message.role = textOr(object, QStringLiteral("role"), message.role);
    message.content = textOr(object, QStringLiteral("content"), QString());
    message.createdAt = localTimeOrNow(object.value(QStringLiteral("createdAt")));
    return message;
}

QString chatStatusLabel(const QString &status)
{
    if (status == QLatin1String("esperando_humano"))
        return QStringLiteral("Esperando atención");
    if (status == QLatin1String("humano"))
        return QStringLiteral("En atención");
    if (status == QLatin1String("cerrada"))
        return QStringLiteral("Cerrada");
    return QStringLiteral("Bot activo");
}

bool isKnownChatStatus(const QString &status)
{
    static const QStringList known = {QStringLiteral("bot"), QStringLiteral("esperando_humano"),
                                      QStringLiteral("humano"), QStringLiteral("cerrada")};
    return known.contains(status);
}
