#pragma once

#include "ReportService.h"

#include "app/StateHolder.h"

#include <functional>

class CurrentUserState;
class ReportPeriodState;

// The analytics of the held report period for the logged-in user. Computed again at the next
// read after the period, the user or the sales change, or after invalidate().
class SalesAnalyticsState final : public StateHolder<SalesAnalytics>
{
    Q_OBJECT

public:
    using PermissionTest = std::function<bool(const QString &)>;

    SalesAnalyticsState(ReportService &service, ReportPeriodState &period, CurrentUserState &user,
                        PermissionTest hasPermission, QObject *parent = nullptr);
};
