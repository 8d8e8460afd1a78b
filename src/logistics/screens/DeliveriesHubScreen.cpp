#include "DeliveriesHubScreen.h"

#include "DeliveriesHubTabs.h"
#include "logistics/CarriersState.h"
#include "logistics/LogisticsState.h"
#include "logistics/screens/routes/NewRouteSheetScreen.h"
#include "logistics/screens/routes/RouteSheetList.h"
#include "logistics/screens/routes/RouteSheetScreen.h"

#include "ui/GuideKeys.h"
#include "ui/Icons.h"
#include "ui/ScreenGuideButton.h"
#include "ui/ScreenGuides.h"
#include "ui/TopBar.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

DeliveriesHubScreen::DeliveriesHubScreen(QWidget *parent)
    : QWidget(parent), m_tabs(new QTabWidget(this)), m_action(new QPushButton(this))
{
    setObjectName(QStringLiteral("deliveriesHub"));
    setProperty("page", true);
    setAttribute(Qt::WA_StyledBackground);
    auto *bar = new TopBar(QStringLiteral("Repartos y Envíos"), this);
    bar->addActionWidget(new ScreenGuideButton(GuideTours::deliveries, bar));
    auto *refresh = new QToolButton(bar);
    refresh->setObjectName(QStringLiteral("refreshDeliveries"));
    refresh->setIcon(themedIcon(IconKind::Sync, IconTone::BarIcons));
    refresh->setIconSize(QSize(24, 24));
    refresh->setToolTip(QStringLiteral("Actualizar"));
    refresh->setAutoRaise(true);
    connect(refresh, &QToolButton::clicked, this, &DeliveriesHubScreen::refreshAll);
    bar->addActionWidget(refresh);

    m_tabs->setObjectName(QStringLiteral("deliveriesTabs"));
    m_tabs->setDocumentMode(true);
    // No base line beside the tabs: the bar's colour runs on to the edge.
    m_tabs->tabBar()->setDrawBase(false);
    m_tabs->tabBar()->setProperty("guideKey", GuideKeys::deliveriesTabs);
    m_tabs->tabBar()->setProperty(
        "guideText", QStringLiteral("Acá cambiás entre repartos locales, despachos externos y los "
                                    "carriers (transportistas) que contratás."));
    auto *routes = new RouteSheetList(m_tabs);
    m_tabs->addTab(routes, themedIcon(IconKind::Truck), QStringLiteral("Repartos Locales"));
    connect(routes, &RouteSheetList::routeOpened, this,
            [this](const DeliveryRoute &route) { openRouteSheet(this, route); });
    for (const DeliveriesHubTab &tab : deliveriesHubTabs())
        m_tabs->addTab(tab.create(m_tabs), themedIcon(tab.icon), tab.label);
    connect(m_tabs, &QTabWidget::currentChanged, this, &DeliveriesHubScreen::showTabButton);

    m_action->setObjectName(QStringLiteral("hubAction"));
    m_action->setProperty("variant", QStringLiteral("filled"));
    m_action->setProperty("guideKey", GuideKeys::deliveriesNewRoute);
    m_action->setProperty("guideText",
                          QStringLiteral("Creá un reparto nuevo: elegís el chofer, la fecha y las "
                                         "ventas a repartir, y queda armada la planilla."));
    connect(m_action, &QPushButton::clicked, this, &DeliveriesHubScreen::tabButtonClicked);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_tabs, 1);
    showTabButton();
}

void DeliveriesHubScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    scheduleScreenGuide(this, QStringLiteral("envios"), GuideTours::deliveries);
}

void DeliveriesHubScreen::refreshAll()
{
    LogisticsState &state = LogisticsState::instance();
    state.deliveryRoutes().invalidate();
    state.dispatchedSales().invalidate();
    CarriersState::instance().invalidate();
}

void DeliveriesHubScreen::showTabButton()
{
    switch (m_tabs->currentIndex()) {
    case 0:
        m_action->setIcon(themedIcon(IconKind::Add, IconTone::OnPrimary));
        m_action->setText(QStringLiteral("NUEVO REPARTO"));
        m_action->show();
        break;
    case 1:
        m_action->setIcon(themedIcon(IconKind::Sync, IconTone::OnPrimary));
        m_action->setText(QStringLiteral("ACTUALIZAR"));
        m_action->show();
        break;
    default:
        m_action->hide(); // the carriers tab places its own "Agregar Carrier"
        break;
    }
    const QSize size(std::max(m_action->sizeHint().width() + 24, 170), 48);
    m_action->setGeometry(width() - size.width() - 24, height() - size.height() - 24, size.width(),
                          size.height());
    m_action->raise();
}

void DeliveriesHubScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    showTabButton();
}

void DeliveriesHubScreen::tabButtonClicked()
{
    if (m_tabs->currentIndex() == 0)
        openNewRouteSheet(this, {});
    else
        LogisticsState::instance().dispatchedSales().invalidate();
}
