/*
 * Hooks the report screens into the shell: the statistics page on its own and the VAT report as a
 * tab of the finance hub. Both builders pass the same ReportPeriodState instance, so the two
 * screens work on one period.
 */
#include "ReportsModule.h"

#include "ReportsScreen.h"
#include "ReportsState.h"
#include "VatReportScreen.h"

#include "reports/ReportPeriodState.h"
#include "shell/ShellPages.h"
#include "treasury/finance/FinanceHubTabs.h"

void registerReportPages()
{
    ShellPageRegistry::instance().add(
        {ReportsModule, QStringLiteral("Estadísticas"), IconKind::Insights,
         QStringLiteral("reports.view"),
         [](const ShellPageContext &, QWidget *parent) -> QWidget * {
             return new ReportsScreen(ReportsState::instance().analytics(),
                                      ReportPeriodState::instance(),
                                      FinanceHubState::instance().cashflowProjection(), parent);
         }});
    // The builder captures nothing and fetches the shared states when it is called, not at
    // registration.
    registerFinanceHubTab(FinanceHubTab::VatReport,
                          [](const ShellPageContext &, QWidget *parent) -> QWidget * {
                              return new VatReportScreen(ReportsState::instance(),
                                                         ReportPeriodState::instance(), parent);
                          });
}
