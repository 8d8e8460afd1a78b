/*
 * Builds the marketplace objects once, as function statics, and installs their addresses in shared
 * hooks. AfterSalePushes::instance() is read before setInstance replaces it, so the new object
 * receives the earlier one.
 */
#include "MarketplaceModule.h"

#include "MeliMarketplaceChannel.h"
#include "MeliStockPushes.h"

#include "app/ShellState.h"

void registerMarketplaceModule()
{
    const auto database = []() -> Database & { return ShellState::instance().database(); };
    static MeliStockPushes pushes(database);
    static MeliAfterSalePushes afterSale(pushes, AfterSalePushes::instance());
    AfterSalePushes::setInstance(&afterSale);
    static MeliMarketplaceChannel channel(pushes, database,
                                          [](const QString &key) { return hasPermission(key); });
    MarketplaceChannel::install(&channel);
}
