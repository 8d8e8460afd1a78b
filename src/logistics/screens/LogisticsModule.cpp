#include "LogisticsModule.h"

#include "DeliveriesHubScreen.h"
#include "logistics/LogisticsState.h"
#include "logistics/screens/drivers/DriversScreen.h"

#include "app/ShellJobs.h"
#include "app/ShellState.h"
#include "pos/sales/SalesService.h"
#include "shell/ShellPages.h"

#include <memory>

void registerLogisticsModule()
{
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
            LogisticsState::setInstance(nullptr);
            sessionState.reset();
        });
    ShellPageRegistry::instance().add({ShippingModule, QStringLiteral("Envíos"), IconKind::Map,
                                       QStringLiteral("shipping.view"),
                                       [](const ShellPageContext &, QWidget *parent) {
                                           return new DeliveriesHubScreen(parent);
                                       }});
    ShellPageRegistry::instance().add(
        {DriversModule, QStringLiteral("Choferes"), IconKind::DeliveryRider,
         QStringLiteral("logistics.view"),
         [](const ShellPageContext &, QWidget *parent) { return new DriversScreen(parent); }});
}
