#include "DeliveriesHubTabs.h"

#include "CarriersTab.h"
#include "ExternalDispatchesTab.h"
#include "LogisticsState.h"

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
