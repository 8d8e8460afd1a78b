#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>

// One conversation of the store chatbot's operator inbox.
struct ChatConversation
{
    QString id;
    QString status = QStringLiteral("bot");
    QString channel = QStringLiteral("web");
    QDateTime lastMessageAt; // local time
    QString contactName = QStringLiteral("Visitante");
    QString visitorId;
};

// One message of a conversation; role is "cliente", "bot" or "humano".
struct ChatMessage
{
    QString role = QStringLiteral("cliente");
    QString content;
    QDateTime createdAt; // local time

    bool operator==(const ChatMessage &) const = default;
};

// One conversation's messages, with the conversation as the service sent it (none when absent).
struct ChatThread
{
    std::optional<ChatConversation> conversation;
    QList<ChatMessage> messages;
};

// A reply member of a kind the inbox cannot read; the whole reply is then unreadable.
class UnreadableChatReply : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The record of a reply object. A missing or null member takes its default; a time that is
// missing or not ISO-8601 is the moment of reading. Throws UnreadableChatReply for an
// "assignedAccountId" that is not text (conversation) or a "meta" that is not an object (message).
ChatConversation chatConversationFromJson(const QJsonObject &object);
ChatMessage chatMessageFromJson(const QJsonObject &object);

// The conversations of a list reply's "items" (missing or null: none).
QList<ChatConversation> chatConversationsFromJson(const QJsonValue &items);
// A thread reply's data: "conversation" (an object, read with the data's "contact" put into
// it) and "messages". Throws UnreadableChatReply like the records.
ChatThread chatThreadFromJson(const QJsonObject &data);

// How a fetched message list stands to the one held: the same, the same with more at the
// end, or changed elsewhere.
enum class ChatListChange { Same, Appended, Replaced };
ChatListChange chatListChange(const QList<ChatMessage> &held, const QList<ChatMessage> &fetched);

// The status labels of the inbox: "Esperando atención", "En atención", "Cerrada", and
// "Bot activo" for "bot" and any status it does not know.
QString chatStatusLabel(const QString &status);
// Whether the status is one the operator can act on: "bot", "esperando_humano", "humano", "cerrada".
bool isKnownChatStatus(const QString &status);
