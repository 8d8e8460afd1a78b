#pragma once

#include <QWidget>

#include <QCoroTask>

class ChatConversationPanel;
class ChatConversationView;
class ChatInbox;
class QLabel;
class QStackedWidget;
class QToolButton;
class TopBar;

// "Atención y Chat": the store chatbot's operator inbox. A wide window shows the
// conversation column beside the open conversation (or a placeholder); a compact one shows
// the column, or only the open conversation with a back arrow. While shown, the inbox keeps
// the list and the open conversation fresh.
class ChatHubScreen final : public QWidget
{
    Q_OBJECT

public:
    explicit ChatHubScreen(ChatInbox &inbox, QWidget *parent = nullptr);
    ~ChatHubScreen() override;

    ChatConversationView *conversationView() const { return m_view; }
    // The dialog of the waiting-clients banner and the attention hours; saves on "Guardar".
    void openHumanHoursDialog();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateLayout();
    void updateBadge();

    ChatInbox &m_inbox;
    TopBar *m_topBar;
    QToolButton *m_back;
    QLabel *m_badge;
    QToolButton *m_hours;
    QToolButton *m_refresh;
    ChatConversationPanel *m_panel;
    QWidget *m_divider;
    QStackedWidget *m_pane;
    QWidget *m_placeholder;
    ChatConversationView *m_view;
    bool m_watching = false;
};
