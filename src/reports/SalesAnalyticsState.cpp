#include "SalesAnalyticsState.h"

#include "ReportPeriodState.h"
#include "SalesChanges.h"

#include "app/CurrentUserState.h"

SalesAnalyticsState::SalesAnalyticsState(ReportService &service, ReportPeriodState &period,
                                         CurrentUserState &user, PermissionTest hasPermission,
                                         QObject *parent)
    : StateHolder<SalesAnalytics>(
          [&service, &period, &user, hasPermission = std::move(hasPermission)] {
              return service.computeSalesAnalytics(period.value(), user.value(),
                                                   hasPermission(QStringLiteral("reports.fiscal")));
          },
          parent)
{
    connect(&period, &StateHolderBase::changed, this, &SalesAnalyticsState::invalidate);
    connect(&user, &StateHolderBase::changed, this, &SalesAnalyticsState::invalidate);
    connect(&SalesChanges::instance(), &SalesChanges::changed, this, &SalesAnalyticsState::invalidate);
}
