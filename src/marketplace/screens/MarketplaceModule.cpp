/*
 * Wires the marketplace into the program's registries. The installed objects are static because
 * the registries are given their addresses and use them after this function has returned.
 */
#include "MarketplaceModule.h"

#include "MarketplaceScreen.h"
#include "MeliMarketplaceChannel.h"
#include "marketplace/MeliStockPushes.h"

#include "app/ShellState.h"
#include "shell/ShellPages.h"

void registerMarketplaceModule()
{
    const auto database = []() -> Database & { return ShellState::instance().database(); };
    static MeliStockPushes pushes(database);
    // The previous after-sale pushes must be fetched before setInstance replaces them; otherwise
    // afterSale would forward the WooCommerce push to itself.
    static MeliAfterSalePushes afterSale(pushes, AfterSalePushes::instance());
    AfterSalePushes::setInstance(&afterSale);
    static MeliMarketplaceChannel channel(pushes, database,
                                          [](const QString &key) { return hasPermission(key); });
    MarketplaceChannel::install(&channel);
    ShellPageRegistry::instance().add({MarketplaceModule, QStringLiteral("Mercado Libre"),
                                       IconKind::ShoppingBag, QStringLiteral("marketplace.view"),
                                       [](const ShellPageContext &, QWidget *parent) {
                                           return new MarketplaceScreen(parent);
                                       }});
}
