#pragma once

#include "PeriodSaleRows.h"

#include <QByteArrayView>
#include <QList>

#include <chrono>
#include <limits>
#include <optional>

// What a reader takes from each sale and line: only what the takings need (totals, returned
// units, products and quantities), or every column the analytics group.
enum class PeriodColumns { takings, everything };

// A stored amount in whole cents as the reports add them: the amount times 100, rounded half
// away from zero (as SQLite's round(), which the reports used before).
qint64 reportCents(double amount);

// One sale of a period as the readers see it. Amounts in whole cents are stored amounts; the
// sale's sign is its total's. Filled at the sale's start, except returnedCents, which grows
// with its lines and is complete at its end.
struct PeriodSale
{
    qint64 id = 0;
    qint64 ordinal = 0; // its place in the stream, from 1, newest first
    double total = 0;
    qint64 totalCents = 0;
    bool negative = false; // a negative total
    // A negative total or a letter holding "NC" (reading the takings only: a negative total).
    bool creditNote = false;
    bool unreadableLines = false; // its items are not JSON: its lines cannot be counted
    // What was paid for the units given back without a credit note, signed as the total.
    qint64 returnedCents = 0;
    // The analytics' columns (left at their defaults when reading the takings only):
    qint64 date = 0;     // microseconds since the epoch
    qint64 localDay = 0; // local days since 1970-01-01
    int hour = 0;        // local hour, 0 to 23
    bool fiscal = false;
    bool fullyReturned = false; // isReturned: annulled, or all its units taken back
    std::optional<double> netAmount;
    std::optional<double> vatAmount;
    std::optional<double> exemptAmount;
    std::optional<qint64> clientId;
    qint64 extraCents = 0;   // marketplace commission plus shipping cost
    qint64 voucherCents = 0; // what vouchers paid, at most the total, signed as the total

    // The takings it counts: its total less what its returned units were paid.
    qint64 takingsCents() const { return totalCents - returnedCents; }
    // The part of the takings that vouchers paid, in the share the returns left.
    qint64 voucherTakingsCents() const;
};

// One line of the current sale. Quantities and amounts are signed as the sale (a negative
// sale's lines count negative, whatever their stored sign).
struct PeriodLine
{
    int key = 0; // the line's place in the sale's items
    std::optional<qint64> productId;
    double quantity = 0;      // stored quantity, 0 when absent
    double returnedUnits = 0; // units given back without a credit note
    qint64 returnedCents = 0; // what the returned units had been paid
    // The analytics' columns (left at their defaults when reading the takings only):
    qint64 paidCents = 0; // |subtotal| − |discountAmount|
    double subtotal = 0;  // as stored (0 when absent), for the VAT split
    double vatRate = 21;  // 21 when absent
    std::optional<double> netAmount;
    std::optional<double> vatAmount;

    // What the line still counts after its returns.
    double keptQuantity() const { return quantity - returnedUnits; }
    qint64 keptCents() const { return paidCents - returnedCents; }
};

// The period readers' one streamed, ordered read: the selected sales newest first (date, then
// id), each followed by its lines in their order. The sales come from the covering index
// SalePeriodColumns and their lines from the line index SaleLineFigures, whose key puts a
// period's lines in the same order: two ordered scans side by side, no search per sale, and
// each sale's columns read once rather than on every line. Nothing is kept but the current
// sale: a reader groups what it needs as the rows go by. It may stop between any two events
// and go on later, and pause between two sales to let the event loop run.
//
// Units given back through a return (the exchange, which issues no credit note) are taken off
// their lines: a sale marked with a partial return has its lines' returnedQuantity read from
// its items. Units a credit note annulled are not: the note counts them itself.
class PeriodSalesStream
{
public:
    enum class Event { saleStart, line, saleEnd, done };

    PeriodSalesStream(Database &db, const PeriodSelection &selection, PeriodColumns columns);

    // The next event; after done, done again. Throws DatabaseError when a read fails.
    Event next();
    // Right after a sale's end: lets go of SQLite's statements, so that nothing stays open
    // while the event loop runs (a write or a close of the database may come meanwhile); the
    // next call of next() reads again from the sale that follows. Elsewhere it does nothing.
    void pause();

    // The current sale (valid from its start to its end) and line (valid at a line event).
    const PeriodSale &sale() const { return m_sale; }
    const PeriodLine &line() const { return m_line; }
    // The sale's texts, valid from its start to its end (they live in SQLite's row).
    QByteArrayView paymentMethod() const;
    QByteArrayView invoiceLetter() const;
    QByteArrayView clientName() const;
    // The name the current line's product was sold under, valid at its line event (reading
    // every column only): a null view when the line has none.
    QByteArrayView productName() const;
    // How far the stream has come through its window, 0 to 1, by the current sale's date.
    double progress() const;

private:
    // A line given back in part or whole: its place, the units back and what it was paid.
    struct Return
    {
        int key = 0;
        double units = 0;
        qint64 paidCents = 0;
    };

    const Statement &lineRow() const { return **m_lines; }
    void stepLine();
    void seekLines();
    bool onSaleLine() const;
    void readSale();
    void readLine();
    void readReturns();
    qint64 localOffset(qint64 date) const;

    Database &m_db;
    ReportWindow m_window;
    PeriodColumns m_columns;
    PeriodSaleRows m_sales;
    // The lines from the current sale's date back; none before the first sale, after a pause.
    std::optional<StatementHandle> m_lines;
    // The line row read last, while there is one: its sale's date and id, and its key.
    bool m_onLine = false;
    bool m_lineTaken = false; // the row's line was handed out: the next event steps on
    qint64 m_lineDate = 0;
    qint64 m_lineSaleId = 0;
    qint64 m_lineKey = 0;
    QList<std::pair<qint64, qint64>> m_offsets; // from that instant on, that offset (µs)
    PeriodSale m_sale;
    PeriodLine m_line;
    QByteArrayView m_letter; // the current sale's, in the sales' row
    QList<Return> m_returns; // of the current sale
    enum class State { betweenSales, inSale, done };
    State m_state = State::betweenSales;
};

// Hands the stream's events to take until the stream ends (true) or until passes (false): then
// at the end of the sale being read, with the stream paused, to go on at the next call. The
// clock is read every 64 events.
template<typename Take>
bool feedUntil(PeriodSalesStream &stream, ReportDeadline until, Take &&take)
{
    bool late = false;
    for (unsigned events = 1;; ++events) {
        if (!late && events % 64 == 0 && until != ReportDeadline::max())
            late = std::chrono::steady_clock::now() >= until;
        const PeriodSalesStream::Event event = stream.next();
        if (event == PeriodSalesStream::Event::done)
            return true;
        take(event);
        if (late && event == PeriodSalesStream::Event::saleEnd) {
            stream.pause();
            return false;
        }
    }
}

// The checks of the stream's plan: SQLite's EXPLAIN QUERY PLAN lines of its two reads for the
// columns given, to see that they read the covering index and the lines' key and sort nothing.
QStringList periodSalesQueryPlan(Database &db, PeriodColumns columns);
