/*
 * Registers the dashboard page and builds it on request: the two state holders come first, because
 * the screen's context refers to them, then the screen, which finally becomes their owner.
 */
#include "DashboardModule.h"

#include "DashboardScreen.h"
#include "dashboard/DeliveryReminders.h"

#include "app/ShellState.h"
#include "data/PreferenceStore.h"
#include "shell/ShellPages.h"

namespace {

QWidget *createDashboard(const ShellPageContext &context, QWidget *parent)
{
    auto *reminders = new PendingReminders(context.state.database());
    auto *today = new TodaySalesState(context.state.database(), context.state.currentUser(),
                                      &hasPermission);
    auto *screen = new DashboardScreen(
        {*today, *reminders, PreferenceStore::instance(), context.selectModule}, parent);
    // Both were created without a parent; from here they are deleted with the screen.
    reminders->setParent(screen);
    today->setParent(screen);
    return screen;
}

} // namespace

void registerDashboardPage()
{
    ShellPageRegistry::instance().add({DashboardModule, QStringLiteral("Dashboard"),
                                       IconKind::Dashboard, QStringLiteral("dashboard.view"),
                                       createDashboard});
}
