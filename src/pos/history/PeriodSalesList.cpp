/*
 * Loads the sales of a period that the current user may see and keeps them as a state holder. The
 * loader asks the period and user states for their values each time it runs, so their change
 * signals only need to invalidate the list. Database and both states are captured by reference and
 * must outlive it.
 */
#include "PeriodSalesList.h"

#include "app/CurrentUserState.h"
#include "data/SaleQueries.h"
#include "reports/ReportPeriodState.h"

QList<Sale> loadPeriodSales(Database &db, const ReportPeriod &period,
                            const std::optional<User> &user)
{
    // The reports' window, to the end day's last microsecond.
    const ReportWindow window = reportPeriodWindow(period);
    QList<Sale> sales = sortSalesByDateDesc(filterSalesBetween(saleCollection(db).query(),
                                                               window.start, window.end))
                            .all();
    if (user && user->role != QLatin1String("ADMIN")) {
        // Runs on the loaded list, after the date query. A sale without a seller is kept for
        // everyone.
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
