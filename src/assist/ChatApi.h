#pragma once

#include "ChatRecords.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <optional>

// The store builder's operator chat API: every call authenticates like the other builder
// calls, puts the conversation id into the path as one percent-encoded segment, and never
// throws. Failures come back as the empty result and leave one line (without any key or
// address) in the debug output.
class ChatApi
{
public:
    static ChatApi &instance();

    // 15 s for every call but the copilot's draft, which has 30 s.
    void setTimeLimits(std::chrono::milliseconds request, std::chrono::milliseconds copilot);

    // The conversations, of the status when one is given; empty on failure.
    QCoro::Task<QList<ChatConversation>> fetchConversations(QString status) const;
    QCoro::Task<ChatThread> fetchMessages(QString id) const;
    // The stored reply (text trimmed), or none.
    QCoro::Task<std::optional<ChatMessage>> sendHumanReply(QString id, QString text) const;
    QCoro::Task<std::optional<QString>> getCopilotSuggestion(QString id) const;
    QCoro::Task<bool> updateStatus(QString id, QString status) const;

private:
    std::chrono::milliseconds m_request{15000};
    std::chrono::milliseconds m_copilot{30000};
};
