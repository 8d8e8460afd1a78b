#pragma once

#include <QWidget>

class MeliScreenSession;
class QStackedWidget;
class QVBoxLayout;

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

private:
    MeliScreenSession &m_session;
    QStackedWidget *m_pages;
    QVBoxLayout *m_column;
    QWidget *m_content = nullptr;
};
