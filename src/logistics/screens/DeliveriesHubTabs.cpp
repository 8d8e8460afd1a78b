#include "DeliveriesHubTabs.h"

#include "logistics/LogisticsState.h"
#include "logistics/screens/carriers/CarriersTab.h"
#include "logistics/screens/dispatches/ExternalDispatchesTab.h"

QList<DeliveriesHubTab> deliveriesHubTabs()
{
    return {
        {QStringLiteral("Despachos Externos"), IconKind::ArrowForward,
         [](QWidget *parent) -> QWidget * {
             return new ExternalDispatchesTab(LogisticsState::instance(), parent);
         }},
        {QStringLiteral("Carriers"), IconKind::Settings,
         [](QWidget *parent) -> QWidget * { return new CarriersTab(parent); }},
    };
}
