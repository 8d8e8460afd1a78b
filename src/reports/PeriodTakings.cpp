/*
 * Sums a period's takings and, if products are given, the cost of the units kept, by feeding the
 * stream's events into running totals.
 */
#include "PeriodTakings.h"

PeriodTakingsReading::PeriodTakingsReading(Database &db, const PeriodSelection &selection,
                                           SoldProducts *products)
    : m_stream(db, selection, PeriodColumns::takings), m_products(products)
{
}

bool PeriodTakingsReading::advance(ReportDeadline until)
{
    return feedUntil(m_stream, until, [this](PeriodSalesStream::Event event) {
        switch (event) {
        case PeriodSalesStream::Event::saleStart:
            ++m_salesCount;
            // Once one sale is unreadable, the whole reading stays so.
            m_unreadable = m_unreadable || m_stream.sale().unreadableLines;
            break;
        case PeriodSalesStream::Event::line:
            if (m_products && m_stream.line().productId)
                m_cost += m_products->of(*m_stream.line().productId).cost
                          * m_stream.line().keptQuantity();
            break;
        case PeriodSalesStream::Event::saleEnd:
            // Added only at the sale's end, when its lines have filled returnedCents.
            m_takingsCents += m_stream.sale().takingsCents();
            break;
        case PeriodSalesStream::Event::done:
            break;
        }
    });
}

double periodTakings(Database &db, const PeriodSelection &selection)
{
    PeriodTakingsReading reading(db, selection, nullptr);
    // Without a deadline one call reaches the end of the period.
    reading.advance(ReportDeadline::max());
    return reading.takings();
}
