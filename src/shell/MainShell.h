#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QWidget>

#include <optional>

class ChangeCounter;
class Drawer;
class HelpdeskBanner;
class QLabel;
class QStackedLayout;
class QStackedWidget;
class QToolButton;
class ShellState;
class SideMenu;
class SingleFlightJob;
class TopBar;

// The main window's content while a user is logged in: the pages the modules registered
// (ShellPageRegistry), of which it shows those whose view key the user holds, each built the
// first time it is shown, the side menu (a fixed panel from 950 × 550,
// a drawer below), the notice of clients waiting in the support chat, and the background jobs
// and services that live as long as the session.
class MainShell final : public QWidget
{
    Q_OBJECT

public:
    explicit MainShell(ShellState &state, QWidget *parent = nullptr);
    ~MainShell() override;

    // The only way to change the page; does nothing for a module the user may not see.
    void selectModule(int index);
    int selectedModule() const { return m_selected; }
    bool isWideLayout() const { return m_wide; }
    SideMenu *sideMenu() const { return m_menu; }
    // The counter given to the module's page, raised when the module is chosen while already
    // shown; nothing for a module without a page.
    ChangeCounter *moduleChanges(int module) const { return m_changes.value(module); }

    // Asks "Cerrar sesión" first; logoutNow logs out without asking, once the current event is over.
    void confirmLogout();
    void logoutNow();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Business
    {
        QString name;
        QString logoPath;
        QString phoneDigits;
    };

    // The constructor's steps, in order.
    void startSessionJobs();
    // A counter for every registered module; the pages themselves wait for modulePage.
    void prepareModulePages();
    QToolButton *layOut();
    void connectActions(QToolButton *menuButton);
    void connectState();

    // The module's page, built by its registered factory the first time it is shown.
    QWidget *modulePage(int module);
    QWidget *buildLockedPage();
    QWidget *buildErrorPage();
    Business business() const;
    void refresh();
    void refreshNotice();
    void placeNotice();
    void updateLayoutMode();
    void chooseFromMenu(int index);

    ShellState &m_state;
    QStackedLayout *m_states;
    QWidget *m_content;
    QWidget *m_menuHost;
    QWidget *m_divider;
    TopBar *m_topBar;
    QStackedWidget *m_pages;
    SideMenu *m_menu;
    Drawer *m_drawer;
    QWidget *m_lockedPage;
    QWidget *m_errorPage;
    QLabel *m_errorText;
    HelpdeskBanner *m_notice;
    QList<SingleFlightJob *> m_jobs;
    // The pages built so far.
    QHash<int, QWidget *> m_modulePages;
    QHash<int, ChangeCounter *> m_changes;

    int m_selected = 0;
    QSet<QString> m_permissions;
    QString m_phoneDigits;
    bool m_wide = true;
    bool m_layoutKnown = false;
    // The number of waiting conversations when the notice was closed.
    std::optional<int> m_dismissedWaiting;
};
