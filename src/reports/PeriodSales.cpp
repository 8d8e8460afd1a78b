/*
 * Walks a period's sales and their lines as one sequence of events by advancing two SQLite cursors
 * side by side. next() is a small state machine: it steps the sales cursor, moves the lines cursor
 * forward to that sale, then hands out its lines one call at a time until the row belongs to
 * another sale. Both queries must order by date and id descending, since the lines cursor cannot
 * go back. Partial returns are read apart and charged to the lines as they pass, so a sale's
 * takings are final only at its saleEnd.
 */
#include "PeriodSales.h"

#include "data/SaleLineFigures.h"
#include "data/storage/Statement.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 kDayUs = 86400LL * 1000000;
constexpr qint64 kHourUs = 3600LL * 1000000;

// The sale rows' columns after the id and date.
enum SaleColumn {
    // These positions must follow the list saleColumns() builds; kTotal and kPartialReturn come
    // with either reading, the rest only with PeriodColumns::everything.
    kTotal = 2,
    kPartialReturn,
    kReturned,
    kVouchers,
    kNet,
    kVat,
    kExempt,
    kFiscal,
    kLetter,
    kMethod,
    kClientId,
    kClientName,
    kCommission,
    kShipping,
};

enum LineColumn {
    kLineDate,
    kLineSale,
    kLineKey,
    kProductId,
    kQuantity,
    kSubtotal,
    kDiscount,
    kRate,
    kLineNet,
    kLineVat,
    kProductName,
};

// What each reading takes: the takings only the totals, returns, products and quantities.
QString saleColumns(PeriodColumns columns)
{
    QString list = QStringLiteral("s.total, s.hasPartialReturn");
    if (columns == PeriodColumns::everything)
        list += QStringLiteral(
            ", s.isReturned, s.appliedVouchersAmount, s.netAmount, s.vatAmount, s.exemptAmount, "
            "s.isFiscal, s.invoiceLetter, s.paymentMethod, s.clientId, s.clientName, "
            "s.marketplaceCommission, s.shippingCost");
    return list;
}

// The lines of the window's sales from ?2 back, in the sales' order: SaleLineFigures's key
// read backwards. Lines of sales the selection leaves out are stepped over.
QString linesSql(PeriodColumns columns)
{
    // Date and id run backwards but lineKey forwards, so sales come newest first while each keeps
    // its own lines in order.
    return QStringLiteral("SELECT saleDate, saleId, lineKey, productId, quantity%1 FROM "
                          "SaleLineFigures WHERE saleDate BETWEEN ?1 AND ?2 "
                          "ORDER BY saleDate DESC, saleId DESC, lineKey")
        .arg(columns == PeriodColumns::everything
                 ? QStringLiteral(", subtotal, discountAmount, vatRate, netAmount, vatAmount, "
                                  "productName")
                 : QString());
}

qint64 floorDiv(qint64 value, qint64 divisor)
{
    // Division in C++ drops the fraction towards zero, so a negative remainder takes one off: with
    // a divisor of 10, -3 gives 0 - 1 = -1. The divisor must be positive.
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

} // namespace

qint64 reportCents(double amount)
{
    return std::llround(amount * 100);
}

qint64 PeriodSale::voucherTakingsCents() const
{
    if (totalCents == 0 || voucherCents == 0)
        return 0;
    if (returnedCents == 0)
        return voucherCents;
    // With a total of 10000, vouchers of 4000 and returns of 2500, this is 4000 * 7500 / 10000 =
    // 3000. The zero total was turned away above because it divides here.
    return std::llround(double(voucherCents) * double(takingsCents()) / double(totalCents));
}

PeriodSalesStream::PeriodSalesStream(Database &db, const PeriodSelection &selection,
                                     PeriodColumns columns)
    : m_db(db),
      m_window(selection.window),
      m_columns(columns),
      m_sales(db, selection, saleColumns(columns), PeriodSaleRows::Order::newestFirst)
{
    // The local time is the date plus the zone's offset, which changes only at the zone's
    // transitions inside the window.
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDateTime start = m_window.start.toLocalQDateTime();
    // The first entry starts at the lowest instant so that localOffset() has an offset for
    // whatever date; Qt gives offsets in seconds, the list holds microseconds.
    m_offsets.append({std::numeric_limits<qint64>::min(), zone.offsetFromUtc(start) * 1000000LL});
    for (const QTimeZone::OffsetData &change :
         zone.transitions(start, m_window.end.toLocalQDateTime()))
        m_offsets.append(
            {change.atUtc.toMSecsSinceEpoch() * 1000, change.offsetFromUtc * 1000000LL});
}

void PeriodSalesStream::pause()
{
    // Inside a sale the statements must stay open: the text views point into their rows and lines
    // may still be to come.
    if (m_state != State::betweenSales)
        return;
    m_sales.pause();
    m_lines.reset();
    m_onLine = false;
}

void PeriodSalesStream::stepLine()
{
    // At the end of the rows the cached date, id and key keep their last values, so m_onLine must
    // be checked before they are used.
    m_onLine = (*m_lines)->step();
    if (!m_onLine)
        return;
    m_lineDate = lineRow().intValue(kLineDate);
    m_lineSaleId = lineRow().intValue(kLineSale);
    m_lineKey = lineRow().intValue(kLineKey);
}

void PeriodSalesStream::seekLines()
{
    const qint64 date = m_sales.date();
    const qint64 id = m_sales.id();
    if (!m_lines) {
        // From the current sale's date back; the lines of the sales after it at that date,
        // read before a pause, are stepped over with those the selection leaves out.
        m_lines.emplace(m_db.statement(linesSql(m_columns)));
        (*m_lines)->bindInt(1, m_window.start.microsecondsSinceEpoch());
        (*m_lines)->bindInt(2, date);
        stepLine();
    }
    // For sale 7 at date 100, the rows (100, 9), (100, 7), (90, 8) are read up to the second. If
    // the sale has no lines, the loop stops on an older sale's row, which waits there for its own
    // sale.
    while (m_onLine && (m_lineDate > date || (m_lineDate == date && m_lineSaleId > id)))
        stepLine();
}

bool PeriodSalesStream::onSaleLine() const
{
    return m_onLine && m_lineSaleId == m_sale.id && m_lineDate == m_sale.date;
}

PeriodSalesStream::Event PeriodSalesStream::next()
{
    for (;;) {
        switch (m_state) {
        case State::betweenSales:
            if (!m_sales.step()) {
                m_lines.reset();
                m_onLine = false;
                m_state = State::done;
                return Event::done;
            }
            // Must come before readSale(), which looks at the current line row to tell whether the
            // sale's lines are unreadable.
            seekLines();
            readSale();
            m_state = State::inSale;
            return Event::saleStart;
        case State::inSale:
            // The line handed out last stays in the row until now, for productName().
            if (m_lineTaken) {
                stepLine();
                m_lineTaken = false;
            }
            if (!onSaleLine()) {
                m_state = State::betweenSales;
                return Event::saleEnd;
            }
            // This key marks a sale rather than a line, so it is stepped over without an event.
            // The break leaves only the switch, and the loop looks at the next row.
            if (m_lineKey == kUnreadableSaleLines) {
                stepLine();
                break;
            }
            readLine();
            m_lineTaken = true;
            return Event::line;
        case State::done:
            return Event::done;
        }
    }
}

void PeriodSalesStream::readSale()
{
    const Statement &row = m_sales.row();
    const qint64 ordinal = m_sale.ordinal + 1;
    m_sale = PeriodSale();
    m_sale.ordinal = ordinal;
    m_sale.id = m_sales.id();
    m_sale.date = m_sales.date();
    m_sale.total = row.doubleValue(kTotal);
    m_sale.totalCents = reportCents(m_sale.total);
    m_sale.negative = m_sale.total < 0;
    m_sale.creditNote = m_sale.negative;
    // onSaleLine() compares with m_sale, so its id and date must be set by now.
    m_sale.unreadableLines = onSaleLine() && m_lineKey == kUnreadableSaleLines;
    m_letter = QByteArrayView();
    if (m_columns == PeriodColumns::everything) {
        const qint64 local = m_sale.date + localOffset(m_sale.date);
        // At an offset of -3 hours, a sale at instant 0 falls 3 hours before the local epoch: day
        // -1, hour -3 + 24 = 21.
        m_sale.localDay = floorDiv(local, kDayUs);
        m_sale.hour = int((local - m_sale.localDay * kDayUs) / kHourUs);
        m_letter = row.textView(kLetter);
        m_sale.creditNote = m_sale.negative || m_letter.contains("NC");
        m_sale.fiscal = row.intValue(kFiscal) != 0;
        m_sale.fullyReturned = row.intValue(kReturned) != 0;
        m_sale.netAmount = optionalReal(row, kNet);
        m_sale.vatAmount = optionalReal(row, kVat);
        m_sale.exemptAmount = optionalReal(row, kExempt);
        m_sale.clientId = optionalInteger(row, kClientId);
        m_sale.extraCents = reportCents(row.doubleValue(kCommission))
                            + reportCents(row.doubleValue(kShipping));
        // Vouchers of 15000 on a total of 12000 count as 12000; the cap compares magnitudes, and
        // the sign is put on afterwards.
        const qint64 vouchers = std::min(std::abs(reportCents(row.doubleValue(kVouchers))),
                                         std::abs(m_sale.totalCents));
        m_sale.voucherCents = m_sale.negative ? -vouchers : vouchers;
    }
    // Keys are places within one sale's items and repeat from sale to sale, so returns left over
    // would be charged to the wrong sale.
    m_returns.clear();
    // Only a sale's own return marks it; a credit note never has one (its negative total is
    // enough to tell: the exchange refuses notes whatever their sign).
    if (!m_sale.negative && row.intValue(kPartialReturn) != 0)
        readReturns();
}

void PeriodSalesStream::readReturns()
{
    // json_each fails on malformed JSON; the CASE without ELSE turns such items into NULL, which
    // yields no rows.
    StatementHandle lines = m_db.statement(QStringLiteral(
        "SELECT j.key, json_extract(j.value, '$.returnedQuantity'), "
        "json_extract(j.value, '$.subtotal'), json_extract(j.value, '$.discountAmount') "
        "FROM \"Sale\" s, json_each(CASE WHEN json_valid(s.items) THEN s.items END) j "
        "WHERE s.id = ?1 AND json_extract(j.value, '$.returnedQuantity') > 0"));
    lines->bindInt(1, m_sale.id);
    // The amount kept is what the whole line was paid, discount off; readLine() takes the returned
    // share of it.
    while (lines->step())
        m_returns.append({int(lines->intValue(0)), lines->doubleValue(1),
                          reportCents(std::abs(lines->doubleValue(2)))
                              - reportCents(std::abs(lines->doubleValue(3)))});
}

void PeriodSalesStream::readLine()
{
    const Statement &row = lineRow();
    m_line = PeriodLine();
    m_line.key = int(m_lineKey);
    m_line.productId = optionalInteger(row, kProductId);
    const double quantity = row.doubleValue(kQuantity);
    m_line.quantity = m_sale.negative ? -std::abs(quantity) : quantity;
    if (m_columns == PeriodColumns::everything) {
        m_line.subtotal = row.doubleValue(kSubtotal);
        const qint64 paid = reportCents(std::abs(m_line.subtotal))
                            - reportCents(std::abs(row.doubleValue(kDiscount)));
        m_line.paidCents = m_sale.negative ? -paid : paid;
        m_line.vatRate = optionalReal(row, kRate).value_or(21);
        m_line.netAmount = optionalReal(row, kLineNet);
        m_line.vatAmount = optionalReal(row, kLineVat);
    }
    for (const Return &back : std::as_const(m_returns)) {
        // A zero quantity would divide by zero below.
        if (back.key != m_line.key || quantity == 0)
            continue;
        const double units = std::min(back.units, std::abs(quantity));
        m_line.returnedUnits = quantity < 0 ? -units : units;
        // A line of 3 units paid 1000 cents with 1 returned gives 1000 * 1 / 3 = 333.
        m_line.returnedCents = std::llround(double(back.paidCents) * units / std::abs(quantity));
        // This is why the takings reading has to pass through the lines too.
        m_sale.returnedCents += m_line.returnedCents;
    }
}

qint64 PeriodSalesStream::localOffset(qint64 date) const
{
    qint64 offset = m_offsets.first().second;
    // Entries run forward in time, so the last one starting at or before the date holds; a date
    // exactly on a transition takes the new offset.
    for (const auto &[from, value] : m_offsets) {
        if (date < from)
            break;
        offset = value;
    }
    return offset;
}

QByteArrayView PeriodSalesStream::paymentMethod() const
{
    return m_sales.row().textView(kMethod);
}

QByteArrayView PeriodSalesStream::invoiceLetter() const
{
    return m_letter;
}

QByteArrayView PeriodSalesStream::clientName() const
{
    return m_sales.row().textView(kClientName);
}

QByteArrayView PeriodSalesStream::productName() const
{
    return lineRow().textView(kProductName);
}

double PeriodSalesStream::progress() const
{
    return m_sales.progress();
}

QStringList periodSalesQueryPlan(Database &db, PeriodColumns columns)
{
    QStringList lines = PeriodSaleRows(db, {}, saleColumns(columns),
                                       PeriodSaleRows::Order::newestFirst)
                            .queryPlan();
    StatementHandle plan = db.statement(QStringLiteral("EXPLAIN QUERY PLAN ") + linesSql(columns));
    // Column 3 of EXPLAIN QUERY PLAN is the readable detail. The window's parameters stay unbound,
    // as the query is planned but not run.
    while (plan->step())
        lines << plan->textValue(3);
    return lines;
}
