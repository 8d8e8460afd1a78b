/*
 * Connects the WooCommerce pushes to the application's start-up points: the after-sale pushes, the
 * periodic jobs and the session hooks. The coroutines here are thin adapters that look up the
 * process-wide instances when they run, not when they are registered.
 */
#include "WooProductPushSetup.h"

#include "WooCommerceService.h"
#include "WooProductPush.h"
#include "WooStock.h"
#include "WooTaxonomy.h"

#include "app/ShellJobs.h"
#include "pos/sales/AfterSalePushes.h"

namespace {

constexpr std::chrono::seconds kReconciliationPeriod(30);

// The after-sale pushes with the WooCommerce stock through the push queue; the others go to
// the pushes installed before.
class WooAfterSalePushes final : public AfterSalePushes
{
public:
    explicit WooAfterSalePushes(AfterSalePushes &before) : m_before(before) {}

    QCoro::Task<> pushWooStock(Product product) override
    {
        co_await WooProductPushes::instance().pushWooStock(std::move(product));
    }
    QCoro::Task<bool> pushMeliPriceStock(QString productSyncId, qint64 stock, std::optional<double> price) override
    {
        co_return co_await m_before.pushMeliPriceStock(std::move(productSyncId), stock, price);
    }

private:
    // Not owned: the earlier pushes must outlive this object.
    AfterSalePushes &m_before;
};

QCoro::Task<> reconcileProcessStock()
{
    co_await reconcileWooStock(WooCommerceService::instance(), WooProductPushes::instance());
}

// The true or false of pushTaxonomyItem is dropped, so an item the shop refused raises nothing
// here.
QCoro::Task<> pushImportedTaxonomy(TaxonomyItem item)
{
    co_await pushTaxonomyItem(WooCommerceService::instance(), item.type, item.name, item.description, item.values);
}

QCoro::Task<> pushUnlinkedProduct(Product product)
{
    co_await WooProductPushes::instance().pushProductToWoo(std::move(product));
}

} // namespace

void installWooPushes()
{
    // Static, so that the address given to setInstance stays valid after this function returns.
    // The earlier instance must be read before the swap; read afterwards, m_before would be this
    // same object and pushMeliPriceStock would call itself without end.
    static WooAfterSalePushes afterSale(AfterSalePushes::instance());
    AfterSalePushes::setInstance(&afterSale);
    ShellJobRegistry::instance().addPeriodicJob(
        {kReconciliationPeriod, QStringLiteral("Error in background sync: "), reconcileProcessStock});
    ShellJobRegistry::instance().addHook(
        [] { WooCommerceService::instance().setCatalogPushes({pushImportedTaxonomy, pushUnlinkedProduct}); }, {});
}
