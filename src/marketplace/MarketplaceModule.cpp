#include "MarketplaceModule.h"

#include "MeliStockPushes.h"

#include "app/ShellState.h"

void registerMarketplaceModule()
{
    static MeliStockPushes pushes([]() -> Database & { return ShellState::instance().database(); });
    static MeliAfterSalePushes afterSale(pushes, AfterSalePushes::instance());
    AfterSalePushes::setInstance(&afterSale);
}
