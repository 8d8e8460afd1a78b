#pragma once

#include <QWidget>

class ChatConversationModel;
class ChatInbox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;

// The hub's column of conversations: the status chips, the contact search and the list
// (a spinner while it loads, a text when nothing is left). Choosing a tile opens it.
class ChatConversationPanel final : public QWidget
{
    Q_OBJECT

public:
    ChatConversationPanel(ChatInbox &inbox, QWidget *parent = nullptr);

    QListView *list() const { return m_list; }

private:
    void showList();

    ChatInbox &m_inbox;
    QString m_search;
    QList<QPushButton *> m_chips;
    QLineEdit *m_searchField;
    QStackedWidget *m_states;
    QLabel *m_empty;
    QListView *m_list;
    ChatConversationModel *m_model;
};
