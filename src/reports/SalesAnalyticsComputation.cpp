/*
 * Computes the analytics of a period as a small state machine that can stop at a deadline and go
 * on later. advance() streams the sales into the grouping, fills the result, adds shrinkage and
 * suppliers, and then reads the previous period for the growth. The stage and the partly read
 * streams are members, so a later call resumes where the last one stopped. computePeriodAnalytics
 * drives the same machine without a deadline.
 */
#include "SalesAnalyticsComputation.h"

namespace {

bool passed(ReportDeadline until)
{
    // The maximum stands for no deadline, and the clock is not even read then.
    return until != ReportDeadline::max() && std::chrono::steady_clock::now() >= until;
}

void bindWindow(Statement &statement, const ReportWindow &window)
{
    statement.bindInt(1, window.start.microsecondsSinceEpoch());
    statement.bindInt(2, window.end.microsecondsSinceEpoch());
}

} // namespace

SalesAnalyticsComputation::SalesAnalyticsComputation(Database &db, const PeriodSelection &selection)
    : m_db(db),
      m_selection(selection),
      m_products(db),
      m_stream(db, selection, PeriodColumns::everything),
      m_grouping(m_products),
      m_result(emptySalesAnalytics())
{
}

bool SalesAnalyticsComputation::advance(ReportDeadline until)
{
    for (;;) {
        switch (m_stage) {
        case Stage::period:
            // On false the stage stays at period, so the next call continues the same stream.
            if (!feedUntil(m_stream, until, [this](PeriodSalesStream::Event event) {
                    m_grouping.add(m_stream, event);
                }))
                return false;
            m_stage = Stage::others;
            break;
        case Stage::others:
            // The grouping must fill the result before the shrinkage is subtracted from its net
            // profit below.
            m_grouping.fill(m_result);
            readShrinkage();
            readSuppliers();
            m_result.netProfit -= m_result.shrinkage;
            m_previous.emplace(
                m_db,
                PeriodSelection{previousReportWindow(m_selection.window), m_selection.onlySeller},
                &m_products);
            m_stage = Stage::previous;
            break;
        case Stage::previous:
            if (!readPrevious(until))
                return false;
            m_stage = Stage::complete;
            break;
        case Stage::complete:
            return true;
        }
        // Checked after a stage's work, so even a call whose deadline has already passed gets
        // something done, and the others stage runs whole.
        if (passed(until))
            return false;
    }
}

double SalesAnalyticsComputation::progress() const
{
    switch (m_stage) {
    case Stage::period:
        return 0.8 * m_stream.progress();
    case Stage::others:
        return 0.8;
    case Stage::previous:
        // The second period takes the last 15 percent: half read, it gives 0.85 + 0.15 × 0.5 =
        // 0.925.
        return 0.85 + 0.15 * m_previous->progress();
    case Stage::complete:
        break;
    }
    return 1;
}

void SalesAnalyticsComputation::readShrinkage()
{
    // SQLite's total() yields 0.0 when no row matches, where sum() would yield NULL. The LEFT JOIN
    // keeps movements without a product row, which then count at cost 0.
    StatementHandle r = m_db.statement(QStringLiteral(
        "SELECT total(coalesce(p.costPrice, 0) * abs(m.quantityChange)) FROM \"StockMovement\" m "
        "LEFT JOIN \"Product\" p ON p.id = m.productId "
        "WHERE m.\"date\" BETWEEN ?1 AND ?2 AND substr(m.description, 1, 6) = 'Merma:'"));
    bindWindow(*r, m_selection.window);
    r->step();
    m_result.shrinkage = r->doubleValue(0);
}

void SalesAnalyticsComputation::readSuppliers()
{
    // Totals are added as whole cents, so 0.1 + 0.2 sums as 10 + 20 and comes back as 0.3. Equal
    // sums are ordered by the lowest order id, and SQLite takes supplierName from the row that
    // holds that min(id).
    StatementHandle r = m_db.statement(QStringLiteral(
        "SELECT supplierName, count(*), sum(CAST(round(total * 100) AS INTEGER)), min(id) "
        "FROM \"PurchaseOrder\" WHERE \"date\" BETWEEN ?1 AND ?2 "
        "GROUP BY supplierId ORDER BY 3 DESC, 4"));
    bindWindow(*r, m_selection.window);
    while (r->step())
        m_result.supplierRows.append({int(m_result.supplierRows.size()) + 1, r->textValue(0),
                                      int(r->intValue(1)), r->intValue(2) / 100.0});
}

bool SalesAnalyticsComputation::readPrevious(ReportDeadline until)
{
    try {
        if (!m_previous->advance(until))
            return false;
    } catch (const DatabaseError &) {
        // The error ends here: growth stays empty, and true lets the computation complete with the
        // figures it already has.
        m_previous.reset();
        return true;
    }
    // No growth against a period without sales, nor one whose cost is unknown.
    if (m_previous->unreadableLines() || m_previous->salesCount() == 0)
        return true;
    // Profit is revenue less cost, not netProfit, which has already lost the shrinkage; the
    // previous period's profit is formed without shrinkage too, so the two compare.
    const double revenue = m_result.revenue, profit = m_result.revenue - m_result.cogs;
    const double previousRevenue = m_previous->takings();
    m_result.growth = PeriodGrowth{growthPercent(revenue, previousRevenue),
                                   growthPercent(profit, previousRevenue - m_previous->cost())};
    return true;
}

SalesAnalytics computePeriodAnalytics(Database &db, const PeriodSelection &selection)
{
    SalesAnalyticsComputation computation(db, selection);
    computation.advance(ReportDeadline::max());
    return computation.result();
}
