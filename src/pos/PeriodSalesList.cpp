/*
 * Loads the sales of the chosen report period, newest first, narrowed to what the current user may
 * see. The list is a state holder around loadPeriodSales(), and a change of either the period or
 * the user invalidates it, since the query depends on both.
 */
#include "PeriodSalesList.h"

#include "app/CurrentUserState.h"
#include "data/SaleQueries.h"
#include "reports/ReportPeriodState.h"

namespace {

DateTime dayBound(const DateTime &at, int hour, int minute, int second)
{
    // The day is taken in local time before the clock time is replaced, so a period end at 15:30
    // becomes 23:59:59 of that same local day.
    const QDate day = at.toLocalQDateTime().date();
    return DateTime::fromLocal(day.year(), day.month(), day.day(), hour, minute, second);
}

} // namespace

QList<Sale> loadPeriodSales(Database &db, const ReportPeriod &period,
                            const std::optional<User> &user)
{
    const DateTime lower = dayBound(reportPeriodStart(period), 0, 0, 0);
    const DateTime upper = dayBound(reportPeriodEnd(period), 23, 59, 59);
    QList<Sale> sales =
        sortSalesByDateDesc(filterSalesBetween(saleCollection(db).query(), lower, upper)).all();
    if (user && user->role != QLatin1String("ADMIN")) {
        // A sale without a sellerId stays in the list for users of any role; only sales naming
        // another seller are removed.
        sales.removeIf(
            [id = user->id](const Sale &sale) { return sale.sellerId && *sale.sellerId != id; });
    }
    return sales;
}

PeriodSalesList::PeriodSalesList(Database &db, ReportPeriodState &period, CurrentUserState &user,
                                 QObject *parent)
    : StateHolder(
        [&db, &period, &user] { return loadPeriodSales(db, period.value(), user.value()); }, parent)
{
    connect(&period, &StateHolderBase::changed, this, &PeriodSalesList::invalidate);
    connect(&user, &StateHolderBase::changed, this, &PeriodSalesList::invalidate);
}
