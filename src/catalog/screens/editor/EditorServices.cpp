#include "MarketplaceChannel.h"

// The marketplace channel installed for the product editor by the marketplace's screens.
namespace {

MarketplaceChannel *g_marketplace = nullptr;

} // namespace

MarketplaceChannel *MarketplaceChannel::installed()
{
    return g_marketplace;
}

void MarketplaceChannel::install(MarketplaceChannel *channel)
{
    g_marketplace = channel;
}
