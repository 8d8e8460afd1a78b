/*
 * Plugs deliveries and drivers into the shell: a pair of hooks that builds and tears down the
 * shared LogisticsState, and two pages registered as factories beside their permission names. The
 * state is installed only between the two hooks, so code that relies on this instance has to run
 * within that span.
 */
#include "LogisticsModule.h"

#include "DeliveriesHubTabs.h"
#include "DriversScreen.h"
#include "LogisticsState.h"

#include "app/ShellState.h"
#include "pos/SalesService.h"
#include "shell/ShellJobs.h"
#include "shell/ShellPages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

QWidget *deliveriesPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QStringLiteral("deliveriesPage"));
    page->setProperty("page", true);
    // Makes Qt paint a style sheet's background on this plain QWidget.
    page->setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 20, 24, 16);
    auto *header = new QHBoxLayout;
    header->addWidget(new IconView(IconKind::Map, 28, IconTone::Primary, page));
    auto *title = new QLabel(QStringLiteral("Repartos y Envíos"), page);
    title->setProperty("textRole", QStringLiteral("headline"));
    header->addWidget(title, 1);
    layout->addLayout(header);
    auto *tabs = new QTabWidget(page);
    tabs->setObjectName(QStringLiteral("deliveriesTabs"));
    tabs->setDocumentMode(true);
    // Each tab's content is created right here, with the tab widget as parent, so opening the page
    // builds all the tabs at once.
    for (const DeliveriesHubTab &tab : deliveriesHubTabs())
        tabs->addTab(tab.create(tabs), themedIcon(tab.icon), tab.label);
    layout->addWidget(tabs, 1);
    return page;
}

} // namespace

void registerLogisticsModule()
{
    // Static, so that the two hooks, which capture nothing, still share it after this function has
    // returned.
    static std::unique_ptr<LogisticsState> sessionState;
    ShellJobRegistry::instance().addHook(
        [] {
            sessionState = std::make_unique<LogisticsState>(ShellState::instance().database());
            // Dispatch and stop writes reach the holders that follow the sales service's writes.
            sessionState->logistics().setSalesChanged([](const QList<qint64> &ids) {
                Q_EMIT SalesService::instance().salesChanged(ids);
            });
            LogisticsState::setInstance(sessionState.get());
        },
        [] {
            // Uninstalled before it is destroyed; the other way round, the installed pointer would
            // for a moment name a dead object.
            LogisticsState::setInstance(nullptr);
            sessionState.reset();
        });
    ShellPageRegistry::instance().add(
        {ShippingModule, QStringLiteral("Envíos"), IconKind::Map, QStringLiteral("shipping.view"),
         [](const ShellPageContext &, QWidget *parent) { return deliveriesPage(parent); }});
    ShellPageRegistry::instance().add(
        {DriversModule, QStringLiteral("Choferes"), IconKind::DeliveryRider,
         QStringLiteral("logistics.view"),
         [](const ShellPageContext &, QWidget *parent) { return new DriversScreen(parent); }});
}
