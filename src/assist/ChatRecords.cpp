/*
 * Turns the chat service's JSON replies into conversation, message and thread records, and also
 * tells how a fetched message list differs from the held one and what label a status gets. The
 * list and thread readers pass each object to the two record readers, which share textOr and
 * localTimeOrNow. Absent values fall back to defaults, while a wrongly shaped list or checked
 * member throws and leaves the caller no partial result.
 */
#include "ChatRecords.h"

#include "app/JsonValueText.h"
#include "data/Clock.h"

#include <QJsonArray>
#include <QJsonValue>

#include <algorithm>

namespace {

QString textOr(const QJsonObject &object, const QString &key, const QString &fallback)
{
    const QJsonValue value = object.value(key);
    return value.isUndefined() || value.isNull() ? fallback : jsonValueText(value);
}

// Text that does not parse gives the current time. A parsed time moves to the local zone, so
// 12:00Z becomes 09:00 at UTC-3.
QDateTime localTimeOrNow(const QJsonValue &value)
{
    QDateTime parsed = QDateTime::fromString(jsonValueText(value), Qt::ISODateWithMs);
    if (!parsed.isValid())
        return Clock::instance().now().toLocalQDateTime();
    return parsed.toLocalTime();
}

QList<QJsonObject> objectList(const QJsonValue &value)
{
    QList<QJsonObject> objects;
    if (value.isUndefined() || value.isNull())
        return objects;
    if (!value.isArray())
        throw UnreadableChatReply("a list member is not a list");
    for (const QJsonValue &element : value.toArray()) {
        // One bad element rejects the whole list, so callers never see a shortened one.
        if (!element.isObject())
            throw UnreadableChatReply("a list element is not an object");
        objects.append(element.toObject());
    }
    return objects;
}

} // namespace

ChatConversation chatConversationFromJson(const QJsonObject &object)
{
    const QJsonValue assigned = object.value(QStringLiteral("assignedAccountId"));
    // The value is checked but not stored: a number here rejects the conversation, while null
    // passes.
    if (!assigned.isUndefined() && !assigned.isNull() && !assigned.isString())
        throw UnreadableChatReply("assignedAccountId is not text");
    // A missing contact, or one that is not an object, becomes an empty object and so yields the
    // defaults below.
    const QJsonObject contact = object.value(QStringLiteral("contact")).toObject();
    ChatConversation conversation;
    conversation.id = textOr(object, QStringLiteral("id"), QString());
    // The fallback is the new record's own default, so the default is written once, in the struct.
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

QList<ChatConversation> chatConversationsFromJson(const QJsonValue &items)
{
    QList<ChatConversation> conversations;
    for (const QJsonObject &object : objectList(items))
        conversations.append(chatConversationFromJson(object));
    return conversations;
}

ChatThread chatThreadFromJson(const QJsonObject &data)
{
    ChatThread thread;
    const QJsonValue conversation = data.value(QStringLiteral("conversation"));
    if (conversation.isObject()) {
        QJsonObject object = conversation.toObject();
        // The contact arrives beside the conversation, so it is copied in, over any contact
        // already there, before the record reader runs.
        object.insert(QStringLiteral("contact"), data.value(QStringLiteral("contact")).toObject());
        thread.conversation = chatConversationFromJson(object);
    }
    for (const QJsonObject &object : objectList(data.value(QStringLiteral("messages"))))
        thread.messages.append(chatMessageFromJson(object));
    return thread;
}

ChatListChange chatListChange(const QList<ChatMessage> &held, const QList<ChatMessage> &fetched)
{
    // The size test comes first because std::equal reads held.size() elements of fetched. Held [a,
    // b] against [a, b, c] is Appended; against [a] or [a, c] it is Replaced.
    if (fetched.size() < held.size() || !std::equal(held.begin(), held.end(), fetched.begin()))
        return ChatListChange::Replaced;
    return fetched.size() == held.size() ? ChatListChange::Same : ChatListChange::Appended;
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
