/*
 * Reads a window's sales one at a time through a statement that can be dropped and opened again
 * between two sales. step remembers the date and id of the sale it read; after a pause it queries
 * again from that date and steps over what was already read. This works because date and id are
 * sorted in the same direction.
 */
#include "PeriodSaleRows.h"

#include "data/storage/Statement.h"

#include <algorithm>

std::optional<double> optionalReal(const Statement &row, int column)
{
    const double value = row.doubleValue(column);
    if (value == 0 && row.isNull(column))
        return std::nullopt;
    return value;
}

std::optional<qint64> optionalInteger(const Statement &row, int column)
{
    const qint64 value = row.intValue(column);
    if (value == 0 && row.isNull(column))
        return std::nullopt;
    return value;
}

PeriodSaleRows::PeriodSaleRows(Database &db, const PeriodSelection &selection,
                               const QString &columns, Order order)
    : m_db(db), m_selection(selection), m_columns(columns), m_order(order)
{
}

QString PeriodSaleRows::sql() const
{
    // The unary plus keeps SQLite from reading the seller's own index instead.
    const QString seller = m_selection.onlySeller
                               ? QStringLiteral(" AND (+s.sellerId IS NULL OR +s.sellerId = ?3)")
                               : QString();
    const QString order = m_order == Order::newestFirst ? QStringLiteral("DESC")
                                                        : QStringLiteral("ASC");
    // The three texts are put in by a single arg call, so a percent sign within the columns is not
    // taken for a placeholder.
    return QStringLiteral(
               "SELECT s.id, s.\"date\", %1 FROM \"Sale\" s WHERE s.\"date\" BETWEEN ?1 "
               "AND ?2 AND coalesce(s.isDeleted, 0) = 0%2 ORDER BY s.\"date\" %3, s.id %3")
        .arg(m_columns, seller, order);
}

bool PeriodSaleRows::step()
{
    if (m_done)
        return false;
    const bool newest = m_order == Order::newestFirst;
    if (!m_rows) {
        // Again from the date of the sale read last: the sales before it at that date are
        // stepped over below, which costs less than a condition SQLite tests on every row.
        qint64 start = m_selection.window.start.microsecondsSinceEpoch();
        qint64 end = m_selection.window.end.microsecondsSinceEpoch();
        // Newest first moves the window's end down to the last date, oldest first moves its start
        // up. BETWEEN includes the bound, so unread sales of that same date are still found.
        if (m_started)
            (newest ? end : start) = m_date;
        m_rows.emplace(m_db.statement(sql()));
        (*m_rows)->bindInt(1, start);
        (*m_rows)->bindInt(2, end);
        if (m_selection.onlySeller)
            (*m_rows)->bindInt(3, *m_selection.onlySeller);
        m_skipping = m_started;
    }
    for (;;) {
        if (!(*m_rows)->step()) {
            m_rows.reset();
            m_done = true;
            return false;
        }
        const qint64 id = (*m_rows)->intValue(0);
        const qint64 date = (*m_rows)->intValue(1);
        // If newest first stopped at id 7 and its date also has 9 and 5, then 9 and 7 are skipped
        // and 5 is returned. Comparing by order, not equality, works even if sale 7 has since been
        // deleted.
        if (m_skipping && date == m_date && (newest ? id >= m_id : id <= m_id))
            continue;
        m_skipping = false;
        m_started = true;
        m_id = id;
        m_date = date;
        return true;
    }
}

double PeriodSaleRows::progress() const
{
    const qint64 start = m_selection.window.start.microsecondsSinceEpoch();
    const qint64 end = m_selection.window.end.microsecondsSinceEpoch();
    // An empty window counts as finished, which also avoids dividing by zero below.
    if (m_done || end <= start)
        return 1;
    if (!m_started)
        return 0;
    const qint64 read = m_order == Order::newestFirst ? end - m_date : m_date - start;
    return std::clamp(double(read) / double(end - start), 0.0, 1.0);
}

QStringList PeriodSaleRows::queryPlan() const
{
    StatementHandle plan = m_db.statement(QStringLiteral("EXPLAIN QUERY PLAN ") + sql());
    QStringList lines;
    // Column 3 holds the readable detail of each plan row.
    while (plan->step())
        lines << plan->textValue(3);
    return lines;
}
