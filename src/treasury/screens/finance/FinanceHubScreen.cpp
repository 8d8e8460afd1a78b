/*
 * Builds the finance hub: a title bar with guide and refresh buttons above tabs whose pages are
 * made on first visit. The constructor gives each tab an empty holder; currentChanged then leads
 * to buildTab(), which gets the page from createTabPage() and puts it into the holder once. Tab
 * positions and FinanceHubTab values are the same numbers, and showTab() and buildTab() cast
 * between them. resizeEvent() keeps m_wide up to date, which the hub's own pages receive at
 * construction and afterwards through wideLayoutChanged.
 */
#include "FinanceHubScreen.h"

#include "AccountsTabs.h"
#include "AgendaTab.h"
#include "CardCouponsTab.h"
#include "ChequesTab.h"
#include "ExpensesTab.h"
#include "treasury/TreasuryState.h"
#include "treasury/finance/FinanceHubState.h"

#include "shell/SettingsAssist.h"
#include "ui/GuideKeys.h"
#include "ui/Icons.h"
#include "ui/ScreenGuideButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Agenda leaves the switch and shares the final return with any value outside the enum.
IconKind tabIcon(FinanceHubTab tab)
{
    switch (tab) {
    case FinanceHubTab::ClientAccounts:
        return IconKind::People;
    case FinanceHubTab::Payables:
        return IconKind::Storefront;
    case FinanceHubTab::Cheques:
        return IconKind::Wallet;
    case FinanceHubTab::CardCoupons:
        return IconKind::PointOfSale;
    case FinanceHubTab::SalesHistory:
        return IconKind::Receipt;
    case FinanceHubTab::VatReport:
        return IconKind::Scale;
    case FinanceHubTab::Expenses:
        return IconKind::ShoppingBag;
    case FinanceHubTab::Agenda:
        break;
    }
    return IconKind::Checklist;
}

// The page of a tab nobody provides yet: its title alone.
QWidget *titledTabPage(FinanceHubTab tab, QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    auto *title = new QLabel(financeHubTabLabel(tab), page);
    title->setObjectName(QStringLiteral("financeTabTitle"));
    title->setProperty("textRole", QStringLiteral("headline"));
    layout->addWidget(title);
    layout->addStretch();
    return page;
}

} // namespace

// Both limits must be met: 1200 x 500 is not wide because of its height, while 900 x 550 just is.
bool hubWideLayout(const QSize &window)
{
    return window.width() >= 900 && window.height() >= 550;
}

FinanceHubScreen::FinanceHubScreen(const ShellPageContext &context, FinanceHubState &state,
                                   QWidget *parent)
    : QWidget(parent), m_context(context), m_state(state)
{
    setObjectName(QStringLiteral("financeHub"));
    setProperty("page", true);
    // A QWidget subclass paints a style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(16, 10, 8, 6);
    bar->setSpacing(10);
    bar->addWidget(new IconView(IconKind::TaskDone, 24, IconTone::Primary, this));
    auto *title = new QLabel(QStringLiteral("Seguimientos Financieros"), this);
    title->setObjectName(QStringLiteral("pageTitle"));
    title->setProperty("textRole", QStringLiteral("headline"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setMinimumWidth(0);
    // With its size hint ignored, a long title is cut off in a narrow window instead of forcing
    // the window to stay wide.
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(title, 1);
    bar->addWidget(new ScreenGuideButton(GuideTours::finance, this));
    auto *refresh = new QToolButton(this);
    refresh->setObjectName(QStringLiteral("refreshFinanceHub"));
    refresh->setIcon(themedIcon(IconKind::Sync));
    refresh->setToolTip(QStringLiteral("Actualizar Datos"));
    refresh->setAutoRaise(true);
    connect(refresh, &QToolButton::clicked, this,
            [this] { refreshFinanceHub(m_state.treasury()); });
    bar->addWidget(refresh);
    bar->addSpacing(8);
    layout->addLayout(bar);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("financeTabs"));
    m_tabs->setDocumentMode(true);
    m_tabs->setUsesScrollButtons(true);
    m_tabs->tabBar()->setExpanding(false);
    m_tabs->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { font-weight: bold; }"));
    m_tabs->tabBar()->setProperty("guideKey", GuideKeys::financeTabs);
    m_tabs->tabBar()->setProperty(
        "guideText",
        QStringLiteral(
            "Navegá entre cuentas corrientes, cheques, tarjetas, comprobantes, IVA, gastos "
            "y agenda de pagos."));
    // Only empty holders are added here, so opening the hub does not build the pages of tabs
    // nobody visits. The order of the enum is the order on screen.
    for (int index = 0; index < kFinanceHubTabCount; ++index) {
        const auto tab = FinanceHubTab(index);
        auto *holder = new QWidget(m_tabs);
        auto *holderLayout = new QVBoxLayout(holder);
        holderLayout->setContentsMargins(0, 0, 0, 0);
        // "&" would mark a shortcut letter.
        m_tabs->addTab(holder, themedIcon(tabIcon(tab)),
                       financeHubTabLabel(tab).replace(QLatin1Char('&'), QStringLiteral("&&")));
    }
    layout->addWidget(m_tabs, 1);
    connect(m_tabs, &QTabWidget::currentChanged, this, &FinanceHubScreen::buildTab);
    // The first addTab() already made tab 0 current, before the signal was connected, so its page
    // has to be built by hand.
    buildTab(0);
    // Without a SettingsAssist instance the screen works the same, with no guide scheduled.
    if (SettingsAssist *assist = SettingsAssist::instance())
        assist->scheduleScreenGuide(this, QStringLiteral("seguimientos"), GuideTours::finance);
}

void FinanceHubScreen::showTab(FinanceHubTab tab)
{
    m_tabs->setCurrentIndex(int(tab));
}

// A filled layout marks a tab as built, so coming back to it keeps its page and the state in it.
// An index of -1, which QTabWidget reports when it has no tabs, yields no holder and ends here.
void FinanceHubScreen::buildTab(int index)
{
    QWidget *holder = m_tabs->widget(index);
    if (!holder || !holder->layout()->isEmpty())
        return;
    QWidget *page = createTabPage(FinanceHubTab(index), holder);
    holder->layout()->addWidget(page);
    page->show(); // added to a holder already on screen

}

// Returns the page it was given, so it can wrap the construction in createTabPage(). With the page
// as receiver, Qt drops the connection when the page is destroyed.
template<typename Tab>
Tab *FinanceHubScreen::followingLayout(Tab *page)
{
    connect(this, &FinanceHubScreen::wideLayoutChanged, page, &Tab::setWideLayout);
    return page;
}

// Pages get the current m_wide because wideLayoutChanged reports only later changes; a tab first
// opened in a wide window would otherwise wait for the next change.
QWidget *FinanceHubScreen::createTabPage(FinanceHubTab tab, QWidget *parent)
{
    TreasuryState &treasury = m_state.treasury();
    switch (tab) {
    case FinanceHubTab::ClientAccounts:
        return followingLayout(new ClientDebtsTab(treasury, m_wide, parent));
    case FinanceHubTab::Payables:
        return followingLayout(new SupplierDebtsTab(treasury, m_wide, parent));
    case FinanceHubTab::Cheques:
        return followingLayout(new ChequesTab(m_state, m_wide, parent));
    case FinanceHubTab::CardCoupons:
        return followingLayout(new CardCouponsTab(m_state, m_wide, parent));
    case FinanceHubTab::Expenses:
        return followingLayout(new ExpensesTab(treasury, m_wide, parent));
    case FinanceHubTab::Agenda:
        return followingLayout(new AgendaTab(m_state.cashflowProjection(), m_wide, parent));
    // These two come from a registered factory, or show their title alone if there is none. They
    // are not connected to wideLayoutChanged, so such a page has to follow the window size by
    // itself.
    case FinanceHubTab::SalesHistory:
    case FinanceHubTab::VatReport:
        break;
    }
    if (const FinanceHubTabFactory *factory = financeHubTabFactory(tab))
        return (*factory)(m_context, parent);
    return titledTabPage(tab, parent);
}

void FinanceHubScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Measures the top-level window rather than this widget, so space taken by the shell around
    // the hub does not count against the limits. The signal goes out only when the answer flips,
    // not at each step of a drag.
    const bool wide = hubWideLayout(window()->size());
    if (wide != m_wide) {
        m_wide = wide;
        Q_EMIT wideLayoutChanged(wide);
    }
}
