/*
 * Adds the finance hub to the shell's page registry; the screen itself is created only when the
 * registered lambda is called.
 */
#include "FinanceHubPage.h"

#include "FinanceHubScreen.h"
#include "treasury/finance/FinanceHubState.h"

void registerFinanceHubPage()
{
    ShellPageRegistry::instance().add(
        {TrackingModule, QStringLiteral("Seguimientos"), IconKind::TaskDone,
         QStringLiteral("tracking.view"), [](const ShellPageContext &context, QWidget *parent) {
             return new FinanceHubScreen(context, FinanceHubState::instance(), parent);
         }});
}
