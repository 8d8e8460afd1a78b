#pragma once

#include "PeriodSales.h"
#include "SoldProducts.h"

#include <optional>

// The takings of a period's sales, read through the period stream in steps: the sum of their
// totals less what their returned units were paid, the figure the reports call revenue, and,
// when asked for, the cost of the goods that stayed sold (today's cost prices).
class PeriodTakingsReading
{
public:
    // products: where costs are looked up, or nullptr when the cost is not wanted.
    PeriodTakingsReading(Database &db, const PeriodSelection &selection, SoldProducts *products);

    // Reads until the period ends (true) or until passes (false). Throws DatabaseError.
    bool advance(ReportDeadline until);

    double takings() const { return m_takingsCents / 100.0; }
    int salesCount() const { return m_salesCount; }
    double cost() const { return m_cost; }
    // A sale of the period has lines that cannot be read: its cost is unknown.
    bool unreadableLines() const { return m_unreadable; }
    // How far the reading has come, 0 to 1.
    double progress() const { return m_stream.progress(); }

private:
    PeriodSalesStream m_stream;
    SoldProducts *m_products;
    qint64 m_takingsCents = 0;
    int m_salesCount = 0;
    double m_cost = 0;
    bool m_unreadable = false;
};

// The takings of a period, read at once: the revenue the reports show for it.
double periodTakings(Database &db, const PeriodSelection &selection);
