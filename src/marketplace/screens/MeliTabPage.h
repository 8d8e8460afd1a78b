#pragma once

#include <QWidget>

class MeliScreenSession;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

// Marks a button of a card as one of the tab's actions, enabled only while none runs.
void markCardAction(QPushButton *button);

// One tab of the marketplace screen: a centred progress indicator in place of the tab while
// its first load runs, else a scrolling column of content built anew at every change.
class MeliTabPage : public QWidget
{
    Q_OBJECT

public:
    MeliTabPage(MeliScreenSession &session, const QString &name, QWidget *parent);

protected:
    MeliScreenSession &session() const { return m_session; }
    void showProgress(bool shown);
    // An empty column in place of the old content; the old widgets (one of which may hold the
    // button whose click is being handled) go once the event loop is back.
    QVBoxLayout *newContent();
    // Enables or disables the buttons of the content marked as card actions (markCardAction),
    // without building the content anew.
    void enableCardActions(bool enabled);

private:
    MeliScreenSession &m_session;
    QStackedWidget *m_pages;
    QVBoxLayout *m_column;
    QWidget *m_content = nullptr;
};
