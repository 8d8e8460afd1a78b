#pragma once

#include "ui/Icons.h"

#include <QWidget>

#include <QCoroTask>

class ChatBubbleDelegate;
class ChatInbox;
class ChatMessageModel;
class ProgressSpinner;
class QLabel;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

// The open conversation: its header and status actions, the messages, the copilot strip
// and the reply field. The list scrolls to its end when the conversation opens, after a
// reply is sent and when news arrive while it is at the end; otherwise it stays put.
class ChatConversationView final : public QWidget
{
    Q_OBJECT

public:
    ChatConversationView(ChatInbox &inbox, QWidget *parent = nullptr);

    QListView *messageList() const { return m_list; }
    QPlainTextEdit *replyField() const { return m_reply; }

    // Sends the field's trimmed text; a failure puts it back when the field is still empty.
    QCoro::Task<> sendFromReplyField();
    // Fills the field with the copilot's draft for the open conversation.
    QCoro::Task<> requestCopilotSuggestion();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showHeader();
    void showMessages();
    void appendMessages(int first);
    void showCopilot();
    void fitReplyField();
    bool isAtEnd() const;
    void scrollToEnd();
    QPushButton *statusButton(const QString &name, const QString &text, IconKind icon,
                              const QString &status);

    ChatInbox &m_inbox;
    QLabel *m_avatar;
    QLabel *m_name;
    QLabel *m_channel;
    QPushButton *m_attend;
    QPushButton *m_toBot;
    QToolButton *m_close;
    QPushButton *m_reopen;
    QStackedWidget *m_states;
    QLabel *m_empty;
    QListView *m_list;
    ChatMessageModel *m_model;
    QPushButton *m_suggest;
    ProgressSpinner *m_copilotSpinner;
    QPlainTextEdit *m_reply;
    bool m_scrollOnLoad = true;
};
