/*
 * Finds the cash sessions and works out the moment from which a shift's money counts. The floor is
 * midnight or a later close today; from there the earliest live sale pulls the start back, so
 * sales made before the opening belong to the shift. openingMoment does this for a session about
 * to open and sessionWindowStart for one already open.
 */
#include "ShiftWindow.h"

#include "data/CashRegisterQueries.h"
#include "data/SaleQueries.h"

namespace {

// In microseconds, the unit addMicroseconds takes.
constexpr qint64 kOneSecond = 1000000;

// The earliest live sale dated from `from` to `to`, both included.
std::optional<DateTime> earliestSaleBetween(Database &db, DateTime from, DateTime to)
{
    Query<Sale> query = saleCollection(db).query();
    query.onlyProperties({QStringLiteral("date"), QStringLiteral("isDeleted")});
    // Filtering isDeleted in memory keeps the date index in charge of the search.
    for (const Sale &sale :
         sortSalesByDateAsc(filterSalesBetween(std::move(query), from, to)).all()) {
        // The sales come in ascending order, so the first one not deleted is the earliest.
        if (!sale.isDeleted)
            return sale.date;
    }
    return std::nullopt;
}

DateTime oneSecondBeforeEarliestSale(Database &db, DateTime from, DateTime to)
{
    const std::optional<DateTime> earliest = earliestSaleBetween(db, from, to);
    // A first sale at 08:30:00 gives 08:29:59, which places that sale inside the window.
    return earliest ? earliest->addMicroseconds(-kOneSecond) : to;
}

} // namespace

std::optional<CashRegister> findOpenSession(Database &db)
{
    return sortCashRegistersByOpenedDesc(
               filterCashRegistersByStatus(cashRegisterCollection(db).query(),
                                           QStringLiteral("OPEN")))
        .first();
}

std::optional<CashRegister> latestClosedSession(Database &db)
{
    return sortCashRegistersByClosedDesc(
               filterCashRegistersByStatus(cashRegisterCollection(db).query(),
                                           QStringLiteral("CLOSED")))
        .first();
}

DateTime startOfDay(DateTime at)
{
    const QDate day = at.toLocalQDateTime().date();
    return DateTime::fromLocal(day.year(), day.month(), day.day());
}

DateTime shiftFloor(Database &db, DateTime now)
{
    const DateTime today = startOfDay(now);
    const std::optional<CashRegister> closed = latestClosedSession(db);
    // A close at 14:00 today gives 14:00; one at 22:00 yesterday leaves midnight as the floor.
    if (closed && closed->closedAt && *closed->closedAt > today)
        return *closed->closedAt;
    return today;
}

DateTime openingMoment(Database &db, DateTime now)
{
    return oneSecondBeforeEarliestSale(db, shiftFloor(db, now), now);
}

DateTime sessionWindowStart(Database &db, const CashRegister &session, DateTime now)
{
    // A session carried over from an earlier day keeps its own opening, since a floor of today
    // would drop the money taken before midnight.
    if (session.openedAt < startOfDay(now))
        return session.openedAt;
    // The search ends at openedAt, not now, so sales made after the opening never move the start.
    return oneSecondBeforeEarliestSale(db, shiftFloor(db, now), session.openedAt);
}
