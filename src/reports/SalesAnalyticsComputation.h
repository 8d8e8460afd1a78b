#pragma once

#include "PeriodGrouping.h"
#include "PeriodTakings.h"

#include <optional>

// The analytics of one period for one viewer, computed in steps so that the event loop can
// run between them: the period's sales grouped as they stream by (their products named as
// they were sold), the shrinkage and the suppliers, then the previous period's takings for
// the growth. Each step stops at its deadline and the next call goes on from there.
class SalesAnalyticsComputation
{
public:
    SalesAnalyticsComputation(Database &db, const PeriodSelection &selection);

    // Works until the analytics are complete (true) or until passes (false). Throws
    // DatabaseError when the period cannot be read; a failure of the previous period only
    // leaves no growth.
    bool advance(ReportDeadline until);
    // How far it has come, 0 to 1.
    double progress() const;
    // The analytics, once advance() said they are complete.
    const SalesAnalytics &result() const { return m_result; }

private:
    enum class Stage { period, others, previous, complete };

    void readShrinkage();
    void readSuppliers();
    bool readPrevious(ReportDeadline until);

    Database &m_db;
    PeriodSelection m_selection;
    Stage m_stage = Stage::period;
    SoldProducts m_products;
    PeriodSalesStream m_stream;
    PeriodGrouping m_grouping;
    std::optional<PeriodTakingsReading> m_previous;
    SalesAnalytics m_result;
};

// The analytics of a period computed at once.
SalesAnalytics computePeriodAnalytics(Database &db, const PeriodSelection &selection);
