#include "WooCommerceModule.h"

#include "IntegrationsTab.h"
#include "webstore/woo/WooCommerceService.h"

#include "app/ShellJobs.h"

namespace {

constexpr std::chrono::minutes kImportPeriod(30);

// The periodic import, its result in the sync log. A computer without a shop connection
// skips it, so its log does not fill with a "no está configurado" entry every half hour.
QCoro::Task<> backgroundImport()
{
    WooCommerceService &service = WooCommerceService::instance();
    if (wooImportConfigured(service.loadWooSettings()))
        co_await service.importFromWooCommerce();
}

} // namespace

void registerWooCommerce()
{
    registerIntegrationsTab();
    ShellJobRegistry::instance().addPeriodicJob(
        {kImportPeriod, QStringLiteral("Error in woo background sync: "), backgroundImport});
}
