/*
 * Hands the base class a function that computes the figure, and connects the signals that make it
 * stale. The function keeps references to the database and the user state, so both must outlive
 * this holder.
 */
#include "TodaySalesState.h"

#include "PeriodTakings.h"
#include "ReportService.h"
#include "SalesChanges.h"

#include "app/CurrentUserState.h"

TodaySalesState::TodaySalesState(Database &db, CurrentUserState &user, PermissionTest hasPermission,
                                 QObject *parent)
    : StateHolder<double>(
        [&db, &user, hasPermission = std::move(hasPermission)] {
            // Built inside the function, so the window is worked out at each computation, not once
            // at construction.
            const ReportPeriod today{ReportPeriodKind::today, std::nullopt, std::nullopt};
            return periodTakings(
                db, {reportPeriodWindow(today),
                     onlySellerFor(user.value(), hasPermission(QStringLiteral("reports.fiscal")))});
        },
        parent)
{
    connect(&user, &StateHolderBase::changed, this, &TodaySalesState::invalidate);
    connect(&SalesChanges::instance(), &SalesChanges::changed, this, &TodaySalesState::invalidate);
}
