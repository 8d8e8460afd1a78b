/*
 * Builds the cash management screen from two nested stacks and keeps it in step with the session
 * and the user's permissions. The tab bar drives the outer stack (current cash or closed shifts),
 * while followSession picks the inner page: spinner, error, open-cash panel or shift panel. Both
 * follow methods are connected to a change signal and also called once in the constructor, because
 * the signals report later changes alone. openCashRegisterPage puts the same screen in a dialog of
 * its own.
 */
#include "CashRegisterScreen.h"

#include "ClosedShiftsTab.h"
#include "CurrentShiftPanel.h"
#include "OpenCashPanel.h"
#include "treasury/TreasuryState.h"

#include "app/ShellState.h"
#include "shell/SettingsAssist.h"
#include "ui/GuideKeys.h"
#include "ui/Icons.h"
#include "ui/ProgressSpinner.h"
#include "ui/ScreenGuideButton.h"
#include "ui/TopBar.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

// m_context is declared before the panels in the class, so it is already filled when they receive
// it; keep that member order.
CashRegisterScreen::CashRegisterScreen(TreasuryState &treasury, ShellState &shell, QWidget *parent)
    : QWidget(parent), m_context{treasury, shell}, m_tabs(new QTabBar(this)), m_pages(new QStackedWidget(this)),
      m_current(new QStackedWidget(this)), m_message(new QLabel(this)),
      m_openPanel(new OpenCashPanel(m_context, this)), m_shiftPanel(new CurrentShiftPanel(m_context, this)),
      m_closedShifts(new ClosedShiftsTab(treasury.closedShifts(), this))
{
    setObjectName(QStringLiteral("cashRegisterScreen"));
    setProperty("page", true);
    setAttribute(Qt::WA_StyledBackground);
    auto *topBar = new TopBar(QStringLiteral("Gestión de Caja"), this);
    topBar->addActionWidget(new ScreenGuideButton(GuideTours::cash, topBar));
    m_tabs->setObjectName(QStringLiteral("cashTabs"));
    m_tabs->addTab(themedIcon(IconKind::PointOfSale, IconTone::BarIcons), QStringLiteral("Caja Actual"));
    m_tabs->addTab(themedIcon(IconKind::Backup, IconTone::BarIcons), QStringLiteral("Cajas Anteriores"));
    m_tabs->setExpanding(true);

    auto *loading = new QWidget(this);
    auto *loadingLayout = new QVBoxLayout(loading);
    loadingLayout->addWidget(new ProgressSpinner(loading), 0, Qt::AlignCenter);
    m_message->setObjectName(QStringLiteral("cashMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    // The spinner goes in first because followSession shows it by index 0; the other pages are
    // chosen by pointer.
    m_current->addWidget(loading);
    m_current->addWidget(m_message);
    m_current->addWidget(m_openPanel);
    m_current->addWidget(m_shiftPanel);
    // Added in tab order, since the tab index is used directly as the page index: tab 1 shows
    // m_closedShifts.
    m_pages->addWidget(m_current);
    m_pages->addWidget(m_closedShifts);
    connect(m_tabs, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(topBar);
    layout->addWidget(m_tabs);
    layout->addWidget(m_pages, 1);
    connect(&treasury.cashSession(), &StateHolderBase::changed, this, &CashRegisterScreen::followSession);
    followSession();
    connect(&shell.permissions(), &StateHolderBase::changed, this,
            &CashRegisterScreen::followPermissions);
    followPermissions();
    if (SettingsAssist *assist = SettingsAssist::instance())
        assist->scheduleScreenGuide(this, QStringLiteral("caja"), GuideTours::cash);
}

void CashRegisterScreen::reset()
{
    // Moving the tab bar moves m_pages too, through currentChanged; the page chosen by
    // followSession is left as it is.
    m_tabs->setCurrentIndex(0);
}

void CashRegisterScreen::followSession()
{
    const CashSessionService &cash = m_context.treasury.cashSession();
    switch (cash.phase()) {
    case CashSessionService::Phase::Loading:
        m_current->setCurrentIndex(0);
        return;
    case CashSessionService::Phase::Failed:
        m_message->setText(QStringLiteral("Error: ") + cash.error());
        m_current->setCurrentWidget(m_message);
        return;
    case CashSessionService::Phase::Ready:
        break;
    }
    if (cash.session()) {
        // Filled before it is shown, so the panel does not appear with an earlier session's data.
        // This also runs when the session changes while the panel is already visible.
        m_shiftPanel->setSession(*cash.session());
        m_current->setCurrentWidget(m_shiftPanel);
    } else {
        m_current->setCurrentWidget(m_openPanel);
    }
}

void CashRegisterScreen::followPermissions()
{
    // The closed sessions and their amounts are for "cash.manage" (their reader checks it too).
    const bool mayManage = m_context.hasPermission(QStringLiteral("cash.manage"));
    // The tab is hidden rather than removed, so index 1 stays valid and the tab can return with
    // the permission. A user who loses the permission while on it is moved to the first tab.
    m_tabs->setTabVisible(1, mayManage);
    if (!mayManage)
        m_tabs->setCurrentIndex(0);
}

void openCashRegisterPage(QWidget *over)
{
    // Without a widget the dialog gets no parent and is not resized to a window.
    QWidget *window = over ? over->window() : nullptr;
    auto *page = new QDialog(window);
    page->setObjectName(QStringLiteral("cashRegisterPage"));
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->setWindowTitle(QStringLiteral("Gestión de Caja"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new CashRegisterScreen(TreasuryState::instance(), ShellState::instance(), page));
    if (window)
        page->resize(window->size());
    // open() returns at once, so the dialog lives on the heap and deletes itself when closed.
    page->open();
}
