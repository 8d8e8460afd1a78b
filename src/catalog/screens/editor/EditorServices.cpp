#include "MarketplaceChannel.h"
#include "ProductAiTexts.h"

// The services installed for the product editor by later modules.
namespace {

MarketplaceChannel *g_marketplace = nullptr;
ProductAiTexts *g_aiTexts = nullptr;

} // namespace

MarketplaceChannel *MarketplaceChannel::installed()
{
    return g_marketplace;
}

void MarketplaceChannel::install(MarketplaceChannel *channel)
{
    g_marketplace = channel;
}

ProductAiTexts *ProductAiTexts::installed()
{
    return g_aiTexts;
}

void ProductAiTexts::install(ProductAiTexts *texts)
{
    g_aiTexts = texts;
}
