/*
 * Holds the inbox state that the views read, and changes it from two polling jobs and the
 * operator's actions. Each load notes the session, and the filter or a serial number, before it
 * waits; when it resumes it compares them and drops a result that has been overtaken. The QPointer
 * is tested first, since the inbox may be gone by then. A list request during a load sets a flag
 * for one more round instead of starting a second load.
 */
#include "ChatInbox.h"

#include "ChatApi.h"
#include "HumanHoursJson.h"

#include "app/ShellJobs.h"

#include <QPointer>

#include <algorithm>

namespace {

const QString kAll = QStringLiteral("todas");
const QString kWaiting = QStringLiteral("esperando_humano");

int countWaiting(const QList<ChatConversation> &conversations)
{
    return int(std::count_if(
        conversations.begin(), conversations.end(),
        [](const ChatConversation &conversation) { return conversation.status == kWaiting; }));
}

} // namespace

ChatInbox::ChatInbox(Periods periods, QObject *parent)
    : HelpdeskFeed(parent),
      m_listJob(new SingleFlightJob({periods.list, QStringLiteral("Error en la lista de chats: "),
                                     [this] { return pollList(); }},
                                    this)),
      m_messageJob(
          new SingleFlightJob({periods.messages, QStringLiteral("Error en los mensajes del chat: "),
                               [this] { return pollMessages(); }},
                              this))
{
}

ChatInbox::~ChatInbox()
{
    // The jobs are children of this object and are deleted only after its members, so they are
    // stopped while the state their polls use still exists.
    m_listJob->stop();
    m_messageJob->stop();
}

void ChatInbox::setFilter(const QString &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    Q_EMIT filterChanged();
}

void ChatInbox::refreshConversations()
{
    m_listLoading = true;
    Q_EMIT conversationsChanged();
    if (m_listInFlight) {
        // However many requests come in during a load, the flag gives one more round.
        m_listAgain = true;
        return;
    }
    // A QCoro task starts at once and runs on when its handle is dropped, so nothing has to wait
    // for it here.
    loadList();
}

QCoro::Task<> ChatInbox::pollList()
{
    if (m_listInFlight)
        co_return;
    co_await loadList();
}

QCoro::Task<> ChatInbox::loadList()
{
    QPointer<ChatInbox> self(this);
    const quint64 session = m_session;
    // Set before the first wait, so a poll or refresh that comes meanwhile sees the load.
    m_listInFlight = true;
    do {
        m_listAgain = false;
        const QString filter = m_filter;
        const QString status = filter == kAll ? QString() : filter;
        const QList<ChatConversation> list =
            co_await ChatApi::instance().fetchConversations(status);
        // Leaves the in-flight flag alone: reset() has cleared it already, and a load of the new
        // session may have set it again.
        if (!self || session != m_session)
            co_return;
        if (filter != m_filter) {
            // Asked under another filter: the list of the current one follows.
            m_listAgain = true;
            // In a do-while loop this jumps to the condition, which the flag has just made true. A
            // list asked for under "bot" is thus dropped when the filter is now "todas", and the
            // next round asks again.
            continue;
        }
        m_conversations = list;
        m_listLoading = false;
        Q_EMIT conversationsChanged();
        // These two lists contain every waiting conversation; any other filter hides them, so the
        // count needs a second request.
        if (filter == kAll || filter == kWaiting) {
            setWaiting(countWaiting(list));
        } else {
            const QString waitingStatus = kWaiting;
            const QList<ChatConversation> waiting =
                co_await ChatApi::instance().fetchConversations(waitingStatus);
            if (!self || session != m_session)
                co_return;
            setWaiting(countWaiting(waiting));
        }
    } while (m_listAgain);
    // Cleared only after the waiting count, so a refresh during that second request also becomes
    // another round.
    m_listInFlight = false;
}

void ChatInbox::setWaiting(int waiting)
{
    if (waiting == m_waiting)
        return;
    m_waiting = waiting;
    Q_EMIT changed();
}

void ChatInbox::openConversation(const std::optional<QString> &id)
{
    const std::optional<QString> opened = id && !id->isEmpty() ? id : std::nullopt;
    if (opened == m_openId)
        return;
    m_openId = opened;
    m_messages.clear();
    m_messagesLoading = opened.has_value();
    // A repeat asked for the previous conversation must not carry over to this one.
    m_messagesAgain = false;
    Q_EMIT openConversationChanged();
    Q_EMIT messagesReset();
    if (opened) {
        startMessageLoad();
    } else {
        // With nothing open no new load raises the serial, so it is raised here to drop one still
        // on its way.
        ++m_messageSerial;
        m_messagesInFlight.reset();
    }
    // The 3 s period counts from the opening.
    m_messageJob->stop();
    updateJobs();
}

void ChatInbox::reloadMessages()
{
    if (m_openId)
        startMessageLoad();
}

QCoro::Task<> ChatInbox::pollMessages()
{
    // The load is started but not awaited, so the job sees this poll end at once; the in-flight id
    // is what prevents overlapping loads. Unlike a reload, a poll asks for no repeat.
    if (m_openId && m_messagesInFlight != m_openId)
        startMessageLoad();
    co_return;
}

void ChatInbox::startMessageLoad()
{
    // Callers make sure that a conversation is open, as the id is dereferenced below. A load for
    // another conversation does not block this one: the new serial makes it stale.
    if (m_messagesInFlight == m_openId) {
        m_messagesAgain = true;
        return;
    }
    m_messagesInFlight = m_openId;
    m_messagesAgain = false;
    loadMessages(*m_openId, ++m_messageSerial);
}

QCoro::Task<> ChatInbox::loadMessages(QString id, quint64 serial)
{
    QPointer<ChatInbox> self(this);
    const quint64 session = m_session;
    const ChatThread thread = co_await ChatApi::instance().fetchMessages(id);
    // A later load, another conversation or another session took over meanwhile.
    if (!self || session != m_session || serial != m_messageSerial)
        co_return;
    // Cleared before the repeat is looked at, or startMessageLoad() would take this finished load
    // for a running one and only set the flag again.
    m_messagesInFlight.reset();
    applyMessages(thread.messages);
    if (m_messagesAgain)
        startMessageLoad();
}

void ChatInbox::applyMessages(const QList<ChatMessage> &messages)
{
    const bool wasLoading = m_messagesLoading;
    m_messagesLoading = false;
    // The first result after opening counts as a replacement even when it is empty, so that the
    // views leave their loading state.
    const ChatListChange change = wasLoading ? ChatListChange::Replaced
                                             : chatListChange(m_messages, messages);
    if (change == ChatListChange::Same)
        return;
    const qsizetype held = m_messages.size();
    m_messages = messages;
    // With 5 messages held and 7 received, the signal carries 5, the index of the first new one.
    if (change == ChatListChange::Appended)
        Q_EMIT messagesAppended(int(held));
    else
        Q_EMIT messagesReset();
}

void ChatInbox::appendMessage(const ChatMessage &message)
{
    m_messagesLoading = false;
    m_messages.append(message);
    Q_EMIT messagesAppended(int(m_messages.size() - 1));
}

QCoro::Task<bool> ChatInbox::sendOperatorReply(QString text)
{
    if (!m_openId || text.trimmed().isEmpty())
        co_return false;
    QPointer<ChatInbox> self(this);
    const quint64 session = m_session;
    const QString id = *m_openId;
    const std::optional<ChatMessage> sent = co_await ChatApi::instance().sendHumanReply(id, text);
    if (!sent)
        co_return false;
    // The service has the reply by now, so the result is true even if the inbox is gone or another
    // conversation is open; only the display depends on these checks.
    if (self && session == m_session) {
        if (m_openId == id)
            appendMessage(*sent);
        refreshConversations();
    }
    co_return true;
}

QCoro::Task<bool> ChatInbox::changeConversationStatus(QString status)
{
    if (!m_openId)
        co_return false;
    QPointer<ChatInbox> self(this);
    const quint64 session = m_session;
    const QString id = *m_openId;
    const bool changed = co_await ChatApi::instance().updateStatus(id, status);
    if (changed && self && session == m_session) {
        if (m_openId == id)
            reloadMessages();
        refreshConversations();
    }
    co_return changed;
}

QCoro::Task<std::optional<QString>> ChatInbox::copilotSuggestion(QString id)
{
    // One draft at a time for the whole inbox, whichever conversation asks.
    if (m_copilotBusy)
        co_return std::nullopt;
    QPointer<ChatInbox> self(this);
    m_copilotBusy = true;
    Q_EMIT copilotChanged();
    const std::optional<QString> suggestion = co_await ChatApi::instance().getCopilotSuggestion(id);
    if (!self)
        co_return std::nullopt;
    m_copilotBusy = false;
    Q_EMIT copilotChanged();
    co_return suggestion;
}

HumanHoursSettings ChatInbox::humanHours() const
{
    // Loaded on first use and then kept, which is why the field is mutable in a const method.
    if (!m_hours)
        m_hours = loadHumanHours();
    return *m_hours;
}

void ChatInbox::saveHumanHours(const HumanHoursSettings &settings)
{
    // Set before the signal, so a listener that calls humanHours() gets the new values.
    m_hours = settings;
    Q_EMIT changed();
    storeHumanHours(settings);
}

void ChatInbox::setWatched(bool watched)
{
    if (watched == m_shellWatching)
        return;
    m_shellWatching = watched;
    updateJobs();
}

void ChatInbox::setScreenWatching(bool watching)
{
    // Counts the screens, so calls must come in pairs; a surplus false at 0 stays at 0.
    m_screens = std::max(0, m_screens + (watching ? 1 : -1));
    updateJobs();
}

void ChatInbox::updateJobs()
{
    const bool watched = m_shellWatching || m_screens > 0;
    if (watched && !m_listJob->isActive()) {
        m_listJob->start();
        // Loads now instead of leaving the first list to the job's timing, unless a load is
        // already running.
        if (!m_listInFlight)
            loadList();
    } else if (!watched) {
        m_listJob->stop();
    }
    // Messages are polled only for a hub screen; the shell's watch alone keeps just the list
    // going.
    if (m_screens > 0 && m_openId) {
        if (!m_messageJob->isActive())
            m_messageJob->start();
    } else {
        m_messageJob->stop();
    }
}

void ChatInbox::reset()
{
    // Raising both numbers makes every list or message load still waiting stale. Such a load
    // returns without tidying up, so the flags are cleared here. The filter, the hours and the
    // watches are kept.
    ++m_session;
    ++m_messageSerial;
    m_conversations.clear();
    m_listLoading = true;
    m_listInFlight = false;
    m_listAgain = false;
    m_openId.reset();
    m_messages.clear();
    m_messagesLoading = false;
    m_messagesInFlight.reset();
    m_messagesAgain = false;
    m_copilotBusy = false;
    setWaiting(0);
    // Sent after all the fields are cleared, so no listener sees half of the old session.
    Q_EMIT conversationsChanged();
    Q_EMIT openConversationChanged();
    Q_EMIT messagesReset();
    Q_EMIT copilotChanged();
    updateJobs();
}
