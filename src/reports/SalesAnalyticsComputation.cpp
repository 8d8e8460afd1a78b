#include "SalesAnalyticsComputation.h"

#include <QHash>

#include <algorithm>

namespace {

bool passed(ReportDeadline until)
{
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
            if (!feedUntil(m_stream, until, [this](PeriodSalesStream::Event event) {
                    m_grouping.add(m_stream, event);
                }))
                return false;
            m_unnamed = m_grouping.firstLines();
            // The products first met in one sale are named from one reading of its items.
            std::sort(m_unnamed.begin(), m_unnamed.end(),
                      [](const PeriodGrouping::FirstLine &x, const PeriodGrouping::FirstLine &y) {
                          return x.saleId > y.saleId;
                      });
            m_stage = Stage::names;
            break;
        case Stage::names:
            if (!nameProducts(until))
                return false;
            m_stage = Stage::others;
            break;
        case Stage::others:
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
        if (passed(until))
            return false;
    }
}

double SalesAnalyticsComputation::progress() const
{
    switch (m_stage) {
    case Stage::period:
        return 0.8 * m_stream.progress();
    case Stage::names:
    case Stage::others:
        return 0.8;
    case Stage::previous:
        return 0.85 + 0.15 * m_previous->progress();
    case Stage::complete:
        break;
    }
    return 1;
}

bool SalesAnalyticsComputation::nameProducts(ReportDeadline until)
{
    // One sale at least each call, so that a late start still goes on.
    for (bool first = true; !m_unnamed.isEmpty(); first = false) {
        if (!first && passed(until))
            return false;
        const qint64 saleId = m_unnamed.last().saleId;
        QHash<int, QString> names;
        StatementHandle lines = m_db.statement(QStringLiteral(
            "SELECT j.key, json_extract(j.value, '$.productName') FROM \"Sale\" s, "
            "json_each(CASE WHEN json_valid(s.items) THEN s.items END) j WHERE s.id = ?1"));
        lines->bindInt(1, saleId);
        while (lines->step()) {
            if (!lines->isNull(1))
                names.insert(int(lines->intValue(0)), lines->textValue(1));
        }
        while (!m_unnamed.isEmpty() && m_unnamed.last().saleId == saleId) {
            const PeriodGrouping::FirstLine line = m_unnamed.takeLast();
            const auto name = names.constFind(line.key);
            if (name != names.cend())
                m_grouping.nameProduct(line.productId, *name);
        }
    }
    return true;
}

void SalesAnalyticsComputation::readShrinkage()
{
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
        m_previous.reset();
        return true;
    }
    // No growth against a period without sales, nor one whose cost is unknown.
    if (m_previous->unreadableLines() || m_previous->salesCount() == 0)
        return true;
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
