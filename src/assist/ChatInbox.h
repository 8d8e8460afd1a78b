#pragma once

#include "ChatRecords.h"

#include "app/HelpdeskFeed.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <optional>

class SingleFlightJob;

// The operator inbox of the store chatbot, one for the program: the status filter, the
// conversation list, the open conversation with its messages, the copilot's busy flag and
// the banner and hours settings. While watched it polls the list every 10 s (and, while the
// hub shows an open conversation, its messages every 3 s); each poll is single-flight. A
// result applies only while it is still current: a list under the filter it was asked for,
// messages, replies and drafts only while their conversation is open.
class ChatInbox final : public HelpdeskFeed
{
    Q_OBJECT

public:
    struct Periods
    {
        std::chrono::milliseconds list{10000};
        std::chrono::milliseconds messages{3000};
    };

    explicit ChatInbox(Periods periods, QObject *parent = nullptr);
    explicit ChatInbox(QObject *parent = nullptr) : ChatInbox(Periods(), parent) {}
    ~ChatInbox() override;

    // "todas", "esperando_humano", "humano", "bot" or "cerrada"; a change does not reload
    // the list by itself.
    const QString &filter() const { return m_filter; }
    void setFilter(const QString &filter);

    // Loading before the first list and after refreshConversations until its list arrives.
    bool isListLoading() const { return m_listLoading; }
    const QList<ChatConversation> &conversations() const { return m_conversations; }
    // Shows the loading state and loads the list of the current filter; asked during a load,
    // it loads once more after that one.
    void refreshConversations();

    const std::optional<QString> &openConversationId() const { return m_openId; }
    // Opens the conversation (none or empty: closes it) and loads its messages.
    void openConversation(const std::optional<QString> &id);
    bool areMessagesLoading() const { return m_messagesLoading; }
    const QList<ChatMessage> &messages() const { return m_messages; }
    // Sends the text to the open conversation; false without one, for a blank text or when the
    // service did not take it.
    QCoro::Task<bool> sendOperatorReply(QString text);
    // Sets the open conversation's status, then reloads its messages and the list.
    QCoro::Task<bool> changeConversationStatus(QString status);
    void reloadMessages();

    bool isCopilotBusy() const { return m_copilotBusy; }
    // The copilot's draft for the conversation; busy while it is asked.
    QCoro::Task<std::optional<QString>> copilotSuggestion(QString id);

    HumanHoursSettings humanHours() const override;
    // Shown at once, then stored.
    void saveHumanHours(const HumanHoursSettings &settings);

    // Conversations waiting for a person, whatever the filter: from the list under "todas" or
    // "esperando_humano", else from a list of the waiting ones fetched with each load.
    int waitingCount() const override { return m_waiting; }
    // The main shell's watch; the hub screen adds its own while it shows.
    void setWatched(bool watched) override;
    void setScreenWatching(bool watching);

    // A new session: the list, the open conversation and the count are forgotten, and what
    // is still loading is dropped when it arrives.
    void reset();

Q_SIGNALS:
    void filterChanged();
    void conversationsChanged();
    void openConversationChanged();
    // The messages were replaced (or are loading); appended: only new ones at the end.
    void messagesReset();
    void messagesAppended(int first);
    void copilotChanged();

private:
    QCoro::Task<> pollList();
    QCoro::Task<> loadList();
    QCoro::Task<> pollMessages();
    void startMessageLoad();
    QCoro::Task<> loadMessages(QString id, quint64 serial);
    void applyMessages(const QList<ChatMessage> &messages);
    void appendMessage(const ChatMessage &message);
    void updateJobs();
    void setWaiting(int waiting);

    QString m_filter = QStringLiteral("todas");
    QList<ChatConversation> m_conversations;
    bool m_listLoading = true;
    bool m_listInFlight = false;
    bool m_listAgain = false;
    int m_waiting = 0;

    std::optional<QString> m_openId;
    QList<ChatMessage> m_messages;
    bool m_messagesLoading = false;
    // The latest message load started, and the conversation it is for while it runs.
    quint64 m_messageSerial = 0;
    std::optional<QString> m_messagesInFlight;
    bool m_messagesAgain = false;

    bool m_copilotBusy = false;
    mutable std::optional<HumanHoursSettings> m_hours;
    quint64 m_session = 0;

    bool m_shellWatching = false;
    int m_screens = 0;
    SingleFlightJob *m_listJob;
    SingleFlightJob *m_messageJob;
};
