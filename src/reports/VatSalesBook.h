#pragma once

#include "PeriodSaleRows.h"
#include "ReportPeriod.h"

#include <QByteArray>

#include <memory>
#include <optional>

class Database;

// The VAT sales book ("Libro IVA Ventas") of a period as CSV: every sale and credit note of the
// window that the seller rule lets through, oldest first, one line each with its receipt data
// and its signed amounts (a credit note's negated), then the totals. Soft-deleted sales are
// left out. Stored amounts add up in whole cents; the 1.21 split of a sale without them stays
// unrounded until it is written.
//
// Written in steps, so that the event loop can run between them: each advance() reads on
// until its deadline, letting go of SQLite's statement when it stops.
class VatSalesBookReading
{
public:
    VatSalesBookReading(Database &db, const ReportPeriod &period, std::optional<qint64> onlySeller,
                        const DateTime &generatedAt);
    ~VatSalesBookReading();

    // Reads until the book is complete (true) or until passes (false). Throws DatabaseError
    // when the sales cannot be read.
    bool advance(ReportDeadline until);
    // How far it has come, 0 to 1: the part of the period's time read already.
    double progress() const;
    // The book's bytes, once advance() said it is complete.
    QByteArray takeCsv();
    // SQLite's EXPLAIN QUERY PLAN lines for the book's reading.
    QStringList queryPlan() const;

private:
    struct Book;

    PeriodSaleRows m_sales;
    std::unique_ptr<Book> m_book;
    bool m_complete = false;
};

// The book at once. Throws DatabaseError when the sales cannot be read.
QByteArray vatSalesBookCsv(Database &db, const ReportPeriod &period,
                           std::optional<qint64> onlySeller, const DateTime &generatedAt);
