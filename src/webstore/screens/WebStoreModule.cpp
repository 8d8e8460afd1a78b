/*
 * Connects the web store to the rest of the program at startup through registerWebStoreModule.
 * Catalogue pushes are started both by the periodic job and by the local change hook, while order
 * imports are run by that job and offered through installWebOrderImport.
 */
#include "WebStoreModule.h"

#include "webstore/BuilderStoreChannel.h"
#include "webstore/CatalogSync.h"
#include "DashboardStoreLinks.h"
#include "MyStoreScreen.h"
#include "webstore/WebOrderImport.h"
#include "webstore/WebOrderImporter.h"
#include "WooCommerceModule.h"
#include "webstore/woo/WooProductPushSetup.h"

#include "app/LocalChangeNotifier.h"
#include "reports/DashboardStoreActions.h"
#include "app/ShellJobs.h"

namespace {

class WebStoreDashboardActions final : public DashboardStoreActions
{
public:
    void openEditorFromDashboard(QWidget *screen) override
    {
        // The leading :: is required: without it the name resolves to this method, which would
        // call itself endlessly.
        static_cast<void>(::openEditorFromDashboard(screen));
    }
    void openPublishedStore(QWidget *screen) override
    {
        static_cast<void>(::openPublishedStore(screen));
    }
};

constexpr std::chrono::seconds kSiteSyncPeriod(30);

// The site's periodic work: the catalogue push, then the new web orders.
QCoro::Task<> siteSync()
{
    // Run in sequence: the import starts once the push has finished, and an exception from the
    // push ends this run before the import.
    co_await CatalogSync::instance().runCatalogSync();
    co_await WebOrderImporter::instance().importWebOrders();
}

} // namespace

void registerWebStoreModule()
{
    registerMyStorePage();
    // Static because its address is handed over and must stay valid after this function returns;
    // the same holds for channel below.
    static WebStoreDashboardActions dashboardActions;
    DashboardStoreActions::setInstance(&dashboardActions);
    static BuilderStoreChannel channel;
    WebStoreChannel::install(&channel);
    // The hook starts a push without waiting for its result, whereas the import callback below
    // returns its task to the caller.
    LocalChangeNotifier::instance().setCatalogSyncHook(
        [] { static_cast<void>(CatalogSync::instance().runCatalogSync()); });
    installWebOrderImport([] { return WebOrderImporter::instance().importWebOrders(); });
    ShellJobRegistry::instance().addPeriodicJob(
        {kSiteSyncPeriod, QStringLiteral("Error in site sync: "), siteSync});
    registerWooCommerce();
    installWooPushes();
}
