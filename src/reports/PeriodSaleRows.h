#pragma once

#include "ReportPeriod.h"

#include "data/storage/Database.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// The sales a report reads in its window: not soft-deleted, and either every sale or those of
// the one seller seen together with the sales without seller.
struct PeriodSelection
{
    ReportWindow window;
    std::optional<qint64> onlySeller;
};

// A REAL or INTEGER column's value, or nothing for NULL. SQLite reads NULL as 0, so only a
// zero is asked whether it is NULL: most values are not zero, and every column read costs a
// call.
std::optional<double> optionalReal(const Statement &row, int column);
std::optional<qint64> optionalInteger(const Statement &row, int column);

// When a reader stops to let the event loop run; max() for never.
using ReportDeadline = std::chrono::steady_clock::time_point;

// The selected sales of a window, one row each, read from the covering index
// SalePeriodColumns in date and id order, newest or oldest first. It can let go of SQLite's
// statement between two sales and go on later with the sale after the last one read.
class PeriodSaleRows
{
public:
    enum class Order { newestFirst, oldestFirst };

    // columns: the select list of sale columns (of "s") that follow the sale's id and date,
    // which are the row's columns 0 and 1. Every column must be in SalePeriodColumns.
    PeriodSaleRows(Database &db, const PeriodSelection &selection, const QString &columns,
                   Order order);

    // Reads the next sale; false at the end, and after it. Throws DatabaseError.
    bool step();
    // The row of the sale read last, valid from a step() that gave true to the next step() or
    // pause().
    const Statement &row() const { return **m_rows; }
    qint64 id() const { return m_id; }
    qint64 date() const { return m_date; }
    // Lets go of SQLite's statement, so that nothing stays open while the event loop runs (a
    // write or a close of the database may come meanwhile); the next step() reads again from
    // the sale after the last one read.
    void pause() { m_rows.reset(); }
    // How far the reading has come through the window, 0 to 1, by the last sale's date.
    double progress() const;
    // SQLite's EXPLAIN QUERY PLAN lines for the reading's statement.
    QStringList queryPlan() const;

private:
    QString sql() const;

    Database &m_db;
    PeriodSelection m_selection;
    QString m_columns;
    Order m_order;
    std::optional<StatementHandle> m_rows; // none before the first step, after a pause
    bool m_started = false;
    bool m_done = false;
    bool m_skipping = false; // stepping over the sales read before the pause
    // The sale read last.
    qint64 m_id = 0;
    qint64 m_date = 0;
};
