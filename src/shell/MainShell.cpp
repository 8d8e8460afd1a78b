/*
 * Runs the screen of one login session from its constructor to its destructor: it starts the
 * session's hooks and periodic jobs, shows the module pages and stops everything again. Changes of
 * permissions or business profile lead to refresh, which picks the error page, the locked page or
 * the content, settles the selected module and ends in refreshNotice. Choosing another module
 * takes the same path through selectModule. The support notice floats over the pages outside any
 * layout, so it is placed by hand. One side menu serves both layouts and moves between the fixed
 * panel and the drawer as the window changes size.
 */
#include "MainShell.h"

#include "HelpdeskBanner.h"
#include "app/ShellJobs.h"
#include "ShellPages.h"
#include "SideMenu.h"

#include "app/NewBusiness.h"
#include "app/Session.h"
#include "app/ShellState.h"
#include "app/TextFormat.h"

#include "data/Clock.h"

#include "ui/ChangeCounter.h"
#include "ui/ConfirmDialog.h"
#include "ui/ModalDialog.h"
#include "ui/Drawer.h"
#include "app/HelpdeskFeed.h"
#include "ui/Icons.h"
#include "app/LinkOpener.h"
#include "app/WhatsAppLink.h"
#include "ui/TopBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Both minimums must be met for the fixed menu: 950 × 550 is wide, while 949 × 550 and 1200 × 549
// get the drawer.
constexpr int kWideMinWidth = 950;
constexpr int kWideMinHeight = 550;
constexpr int kNoticeMargin = 20;

} // namespace

// Members are initialised in the order the header declares them, so a parent such as m_content or
// m_menuHost must be declared before the widgets built on it. buildErrorPage also sets m_errorText
// during this list; giving that member an initialiser of its own would overwrite the pointer.
MainShell::MainShell(ShellState &state, QWidget *parent)
    : QWidget(parent),
      m_state(state),
      m_states(new QStackedLayout(this)),
      m_content(new QWidget(this)),
      m_menuHost(new QWidget(m_content)),
      m_divider(new QWidget(m_content)),
      m_topBar(new TopBar(QStringLiteral("Brenvol Vendrix"), m_content)),
      m_pages(new QStackedWidget(m_content)),
      m_menu(new SideMenu(m_menuHost)),
      m_drawer(new Drawer(this)),
      m_lockedPage(buildLockedPage()),
      m_errorPage(buildErrorPage()),
      m_notice(new HelpdeskBanner(this))
{
    setObjectName(QStringLiteral("mainShell"));
    // The order counts: refresh comes last because it builds the first page, which needs its
    // counter from prepareModulePages, and switches between the pages layOut has added to
    // m_states.
    startSessionJobs();
    prepareModulePages();
    QToolButton *menuButton = layOut();
    connectActions(menuButton);
    connectState();
    updateLayoutMode();
    refresh();
}

void MainShell::startSessionJobs()
{
    // What the modules run while a session lasts, in the order they registered.
    for (const ShellJobRegistry::Hook &hook : ShellJobRegistry::instance().hooks()) {
        // A hook may fill in only one of its two ends, so each is tested before the call, here and
        // in the destructor.
        if (hook.onStart)
            hook.onStart();
    }
    for (const PeriodicJob &job : ShellJobRegistry::instance().periodicJobs()) {
        auto *runner = new SingleFlightJob(job, this);
        runner->start();
        m_jobs << runner;
    }
}

void MainShell::prepareModulePages()
{
    // Counters are made for modules the user may not see as well, since permissions can change
    // during the session. selectModule also uses this map to tell which modules exist.
    for (const ShellPage &page : ShellPageRegistry::instance().pages())
        m_changes.insert(page.module, new ChangeCounter(this));
}

// The module must be registered, because the page and the counter found for it are used without a
// test. refresh keeps to this by taking m_selected from the allowed modules.
QWidget *MainShell::modulePage(int module)
{
    if (QWidget *built = m_modulePages.value(module))
        return built;
    const ShellPage *page = ShellPageRegistry::instance().find(module);
    // The page gets a callback to selectModule, so it can lead to another module under the same
    // permission check as the menu.
    QWidget *widget = page->create(
        {m_state, *m_changes.value(module), [this](int chosen) { selectModule(chosen); }}, m_pages);
    m_pages->addWidget(widget);
    m_modulePages.insert(module, widget);
    return widget;
}

// Puts the menu host, a divider of one pixel and the column with top bar and pages side by side.
// The menu button is returned because only connectActions needs it afterwards.
QToolButton *MainShell::layOut()
{
    auto *contentLayout = new QHBoxLayout(m_content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    auto *menuHostLayout = new QVBoxLayout(m_menuHost);
    menuHostLayout->setContentsMargins(0, 0, 0, 0);
    menuHostLayout->addWidget(m_menu);
    contentLayout->addWidget(m_menuHost);
    m_divider->setFixedWidth(1);
    m_divider->setProperty("divider", true);
    m_divider->setAttribute(Qt::WA_StyledBackground);
    contentLayout->addWidget(m_divider);
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    QToolButton *menuButton = m_topBar->addLeadingButton(IconKind::Menu, QStringLiteral("Abrir menú de navegación"));
    menuButton->setObjectName(QStringLiteral("menuButton"));
    column->addWidget(m_topBar);
    column->addWidget(m_pages, 1);
    contentLayout->addLayout(column, 1);

    m_states->addWidget(m_content);
    m_states->addWidget(m_lockedPage);
    m_states->addWidget(m_errorPage);
    m_notice->hide();
    return menuButton;
}

void MainShell::connectActions(QToolButton *menuButton)
{
    connect(menuButton, &QToolButton::clicked, m_drawer, &Drawer::open);
    connect(m_menu, &SideMenu::moduleChosen, this, &MainShell::chooseFromMenu);
    // Changing the user logs out without a question, while the logout entry below asks first.
    connect(m_menu, &SideMenu::changeUserRequested, this, [this] {
        m_drawer->close();
        logoutNow();
    });
    connect(m_menu, &SideMenu::logoutRequested, this, [this] {
        m_drawer->close();
        confirmLogout();
    });
    connect(m_notice, &HelpdeskBanner::dismissed, this, [this] {
        // Remembers the count, not just that the notice was closed. Closed at 3 waiting, it stays
        // away while there are 3 and comes back at 4 or at 2.
        if (HelpdeskFeed *feed = HelpdeskFeed::instance())
            m_dismissedWaiting = feed->waitingCount();
        refreshNotice();
    });
    connect(m_notice, &HelpdeskBanner::attendRequested, this, [this] {
        // Forgets an earlier closing, so that after the visit to the chat the notice can appear
        // again even with the same count.
        m_dismissedWaiting.reset();
        selectModule(ChatModule);
    });
    connect(m_notice, &HelpdeskBanner::whatsappRequested, this, [this] {
        // The outcome is not reported.
        LinkOpener::instance().open(whatsAppLink(m_phoneDigits, QString()));
    });
}

void MainShell::connectState()
{
    // Both signals run the whole refresh, since either can change the menu. The feed affects only
    // the notice and so takes the shorter path.
    connect(&m_state.permissions(), &StateHolderBase::changed, this, &MainShell::refresh);
    connect(&m_state.businessProfile(), &StateHolderBase::changed, this, &MainShell::refresh);
    if (HelpdeskFeed *feed = HelpdeskFeed::instance())
        connect(feed, &HelpdeskFeed::changed, this, &MainShell::refreshNotice);
}

// Takes down in the opposite order to the start: the periodic jobs are stopped before the hooks
// end what they may rely on. The feed is not owned by the shell, so it is told that nobody watches
// it any more.
MainShell::~MainShell()
{
    for (SingleFlightJob *job : std::as_const(m_jobs))
        job->stop();
    for (const ShellJobRegistry::Hook &hook : ShellJobRegistry::instance().hooks()) {
        if (hook.onEnd)
            hook.onEnd();
    }
    if (HelpdeskFeed *feed = HelpdeskFeed::instance())
        feed->setWatched(false);
}

QWidget *MainShell::buildLockedPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("lockedPage"));
    page->setProperty("page", true);
    page->setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(page);
    layout->setSpacing(16);
    layout->addStretch();
    layout->addWidget(new IconView(IconKind::Lock, 64, IconTone::Muted, page), 0, Qt::AlignHCenter);
    auto *text = new QLabel(QStringLiteral("Tu usuario no tiene permisos para acceder a ningún módulo.\n"
                                           "Contactá al administrador."),
                            page);
    text->setObjectName(QStringLiteral("lockedText"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto *logout = new QPushButton(themedIcon(IconKind::Logout, IconTone::OnPrimary), QStringLiteral("Cerrar sesión"), page);
    logout->setObjectName(QStringLiteral("lockedLogout"));
    logout->setProperty("variant", QStringLiteral("filled"));
    layout->addWidget(logout, 0, Qt::AlignHCenter);
    layout->addStretch();
    // The side menu is part of the content and is not shown with this page, so the page needs its
    // own way to log out.
    connect(logout, &QPushButton::clicked, this, &MainShell::logoutNow);
    return page;
}

QWidget *MainShell::buildErrorPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("permissionErrorPage"));
    page->setProperty("page", true);
    page->setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(page);
    m_errorText = new QLabel(page);
    m_errorText->setObjectName(QStringLiteral("permissionError"));
    // The error text comes from elsewhere; as plain text, characters such as < are shown and not
    // read as markup.
    m_errorText->setTextFormat(Qt::PlainText);
    m_errorText->setAlignment(Qt::AlignCenter);
    m_errorText->setWordWrap(true);
    layout->addWidget(m_errorText);
    return page;
}

MainShell::Business MainShell::business() const
{
    // Starts from the defaults and replaces what the profile provides. A name made only of blanks
    // counts as missing, and if reading the profile fails, the logo and phone stay empty.
    Business business{newBusinessName(), QString(), QString()};
    try {
        const BusinessProfile &profile = m_state.businessProfile().value();
        if (!profile.businessName.trimmed().isEmpty())
            business.name = profile.businessName;
        business.logoPath = profile.logoPath.value_or(QString());
        business.phoneDigits = digitsOnly(profile.phone.value_or(QString()));
    } catch (const DatabaseError &) {
        // The menu still works with the default name.
    }
    return business;
}

void MainShell::refresh()
{
    const PermissionSet &permissions = m_state.permissions();
    if (!permissions.value()) {
        // With the set empty, selectModule and the notice allow nothing while the error page is
        // shown. m_selected is kept, so the user returns to the same module if it is still
        // allowed.
        m_permissions.clear();
        m_errorText->setText(QStringLiteral("No se pudieron resolver los permisos: ")
                             + permissions.error().value_or(QString()));
        m_states->setCurrentWidget(m_errorPage);
        refreshNotice();
        return;
    }
    m_permissions = *permissions.value();
    const QList<int> allowed = ShellPageRegistry::instance().allowedModules(m_permissions);
    if (allowed.isEmpty()) {
        m_states->setCurrentWidget(m_lockedPage);
        refreshNotice();
        return;
    }
    // With modules 2 and 5 allowed, a selection of 5 stays and a selection of 0 becomes 2. This
    // also settles the first page of a session, as m_selected starts at 0.
    if (!allowed.contains(m_selected))
        m_selected = allowed.first();

    const Business info = business();
    m_phoneDigits = info.phoneDigits;
    m_menu->setModel({m_selected, info.name, info.logoPath, m_permissions});
    m_pages->setCurrentWidget(modulePage(m_selected));
    // Must come before refreshNotice, which looks at the current page of m_states to decide
    // whether the notice may appear.
    m_states->setCurrentWidget(m_content);
    refreshNotice();
}

void MainShell::refreshNotice()
{
    HelpdeskFeed *feed = HelpdeskFeed::instance();
    const bool chatAllowed = m_states->currentWidget() == m_content
                             && ShellPageRegistry::instance().canView(ChatModule, m_permissions);
    // The feed stays watched while the chat itself is open; only the notice is held back then.
    if (feed)
        feed->setWatched(chatAllowed);
    const int waiting = feed && chatAllowed ? feed->waitingCount() : 0;
    const HumanHoursSettings hours = feed ? feed->humanHours() : HumanHoursSettings();
    // If the notice was never closed, m_dismissedWaiting is empty and differs from any count, so
    // the last condition holds.
    const bool shown = chatAllowed && m_selected != ChatModule && hours.bubbleEnabled && waiting > 0
                       && m_dismissedWaiting != waiting;
    if (shown) {
        const bool within = isWithinHumanHours(hours, Clock::instance().now().toLocalQDateTime());
        // The content is set before placing, because the size of the notice, and with it the
        // position, depends on its text.
        m_notice->setContent(waiting, hours, within, m_phoneDigits);
        placeNotice();
        m_notice->raise();
    }
    m_notice->setVisible(shown);
}

// Keeps the notice in the lower right corner. In a shell of 1000 × 700, a notice of 300 × 120 goes
// to x = 680 and y = 560.
void MainShell::placeNotice()
{
    m_notice->adjustSize();
    m_notice->move(width() - m_notice->width() - kNoticeMargin, height() - m_notice->height() - kNoticeMargin);
}

void MainShell::selectModule(int index)
{
    if (!m_changes.contains(index) || !ShellPageRegistry::instance().canView(index, m_permissions))
        return;
    if (index == m_selected) {
        // The page is already on screen, so raising its counter is all that tells it that it was
        // chosen again.
        m_changes.value(index)->raise();
        return;
    }
    m_selected = index;
    refresh();
}

void MainShell::chooseFromMenu(int index)
{
    m_drawer->close();
    selectModule(index);
}

void MainShell::confirmLogout()
{
    // Declared outside the block so that the dialog is gone before the logout starts.
    bool confirmed = false;
    {
        ModalDialog<ConfirmDialog> dialog(this, QStringLiteral("Cerrar sesión"), QStringLiteral("Cancelar"),
                                          QStringLiteral("Cerrar sesión"));
        dialog->setObjectName(QStringLiteral("logoutDialog"));
        dialog->addText(QStringLiteral("Se cerrará la sesión actual y volverá la pantalla de acceso. "
                                       "Otro operador podrá ingresar con su PIN."));
        // No when the shell went meanwhile, and then nothing of it is touched.
        confirmed = dialog.exec();
    }
    if (confirmed)
        logoutNow();
}

// The shell is the context of the timer, so if it is destroyed before the timer fires, the logout
// is not run.
void MainShell::logoutNow()
{
    // The login gate removes the shell as soon as nobody is logged in, so the logout waits
    // until the event that asked for it (a click inside the shell) is over.
    QTimer::singleShot(0, this, [this] { logout(m_state); });
}

void MainShell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateLayoutMode();
    if (m_notice->isVisible())
        placeNotice();
}

void MainShell::updateLayoutMode()
{
    // Measures the whole window and not the shell, so the layout follows the size the user gives
    // the window.
    const QSize window = this->window()->size();
    const bool wide = window.width() >= kWideMinWidth && window.height() >= kWideMinHeight;
    // m_wide starts as true, so without m_layoutKnown a first call in a wide window would return
    // here and leave the top bar visible.
    if (m_layoutKnown && wide == m_wide)
        return;
    m_layoutKnown = true;
    m_wide = wide;
    if (wide) {
        m_drawer->close();
        // Adding the menu to this layout also takes it out of the drawer. It changes parent on the
        // way, so it is shown again explicitly.
        m_menuHost->layout()->addWidget(m_menu);
        m_menu->show();
    } else {
        m_drawer->setContent(m_menu);
    }
    m_menuHost->setVisible(wide);
    m_divider->setVisible(wide);
    // The top bar holds the button that opens the drawer, so it is needed only when the fixed menu
    // is hidden.
    m_topBar->setVisible(!wide);
}
