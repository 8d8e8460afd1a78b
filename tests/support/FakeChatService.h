#pragma once

#include "FakeHttpServer.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// The store builder's operator chat API ("/erp/chat/conversations…") over conversations
// and messages it holds: it lists them (of one status when asked), answers one
// conversation's messages, stores an operator's reply, drafts a copilot suggestion and
// changes a status. The id is read from its one percent-encoded path segment.
class FakeChatService
{
public:
    // Conversation objects as the API sends them ("id", "status", "channel", "contact", …).
    void setConversations(QJsonArray conversations) { m_conversations = std::move(conversations); }
    const QJsonArray &conversations() const { return m_conversations; }
    void setMessages(const QString &id, QJsonArray messages)
    {
        m_messages.insert(id, std::move(messages));
    }
    QJsonArray messages(const QString &id) const { return m_messages.value(id); }
    // The copilot's "suggestion" member; none: absent.
    void setSuggestion(std::optional<QString> suggestion) { m_suggestion = std::move(suggestion); }

    // The answer to a chat request, or none for a path outside the chat API.
    std::optional<ScriptedAnswer> answer(const RecordedRequest &request);

private:
    ScriptedAnswer list(const RecordedRequest &request) const;
    ScriptedAnswer thread(const QString &id) const;
    ScriptedAnswer reply(const QString &id, const QJsonObject &body);
    ScriptedAnswer setStatus(const QString &id, const QJsonObject &body);

    QJsonArray m_conversations;
    QHash<QString, QJsonArray> m_messages;
    std::optional<QString> m_suggestion;
};

// A conversation object of the chat API.
QJsonObject chatConversationJson(const QString &id, const QString &status, const QString &name,
                                 const QString &visitorId = QString(),
                                 const QString &channel = QStringLiteral("web"));
// A message object of the chat API, created at the given minute of 2026-03-02 10:00 UTC.
QJsonObject chatMessageJson(const QString &role, const QString &content, int minute = 0);
