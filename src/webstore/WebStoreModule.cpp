/*
 * Connects the web store's page and dashboard actions to the shell at start-up.
 */
#include "WebStoreModule.h"

#include "DashboardStoreLinks.h"
#include "MyStoreScreen.h"

#include "reports/DashboardStoreActions.h"

namespace {

class WebStoreDashboardActions final : public DashboardStoreActions
{
public:
    void openEditorFromDashboard(QWidget *screen) override
    {
        // The leading :: reaches the free function; without it the method would call itself.
        static_cast<void>(::openEditorFromDashboard(screen));
    }
    void openPublishedStore(QWidget *screen) override
    {
        static_cast<void>(::openPublishedStore(screen));
    }
};

} // namespace

void registerWebStoreModule()
{
    registerMyStorePage();
    // Static, because the registry is given a pointer to it.
    static WebStoreDashboardActions dashboardActions;
    DashboardStoreActions::setInstance(&dashboardActions);
}
