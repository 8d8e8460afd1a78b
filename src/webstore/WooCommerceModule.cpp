#include "WooCommerceModule.h"

#include "IntegrationsTab.h"
#include "WooCommerceService.h"

#include "shell/ShellJobs.h"

namespace {

constexpr std::chrono::minutes kImportPeriod(30);

// The periodic import; its result is in the sync log.
QCoro::Task<> backgroundImport()
{
    co_await WooCommerceService::instance().importFromWooCommerce();
}

} // namespace

void registerWooCommerce()
{
    registerIntegrationsTab();
    ShellJobRegistry::instance().addPeriodicJob(
        {kImportPeriod, QStringLiteral("Error in woo background sync: "), backgroundImport});
}
