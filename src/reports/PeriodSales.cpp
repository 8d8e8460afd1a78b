#include "PeriodSales.h"

#include "data/SaleLineFigures.h"
#include "data/storage/Statement.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 kDayUs = 86400LL * 1000000;
constexpr qint64 kHourUs = 3600LL * 1000000;

enum Column {
    kId,
    kDate,
    kTotal,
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
    kLineKey,
    kProductId,
    kQuantity,
    kSubtotal,
    kDiscount,
    kRate,
    kLineNet,
    kLineVat,
};

// The stream's statement. The takings leave the columns they do not read as NULL, which
// SQLite gives without reading anything. Every sale column is in SalePeriodColumns, so the
// sale rows themselves, long with their items, are never read.
QString periodSql(PeriodColumns columns)
{
    const bool all = columns == PeriodColumns::everything;
    const auto column = [all](const char *name) {
        return all ? QString::fromLatin1(name) : QStringLiteral("NULL");
    };
    return QStringLiteral(R"(
SELECT s.id, s."date", s.total, s.hasPartialReturn, %1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12,
       l.lineKey, l.productId, l.quantity, %13, %14, %15, %16, %17
FROM "Sale" s LEFT JOIN SaleLineFigures l ON l.saleId = s.id
WHERE s."date" BETWEEN ?1 AND ?2 AND (s."date" < ?2 OR s.id <= ?4) AND coalesce(s.isDeleted, 0) = 0
  AND (?3 IS NULL OR s.sellerId IS NULL OR s.sellerId = ?3)
ORDER BY s."date" DESC, s.id DESC, l.lineKey
)")
        .arg(column("s.isReturned"), column("s.appliedVouchersAmount"), column("s.netAmount"),
             column("s.vatAmount"), column("s.exemptAmount"), column("s.isFiscal"),
             column("s.invoiceLetter"), column("s.paymentMethod"), column("s.clientId"))
        .arg(column("s.clientName"), column("s.marketplaceCommission"), column("s.shippingCost"),
             column("l.subtotal"), column("l.discountAmount"), column("l.vatRate"),
             column("l.netAmount"), column("l.vatAmount"));
}

qint64 floorDiv(qint64 value, qint64 divisor)
{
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
    return std::llround(double(voucherCents) * double(takingsCents()) / double(totalCents));
}

PeriodSalesStream::PeriodSalesStream(Database &db, const PeriodSelection &selection,
                                     PeriodColumns columns)
    : m_db(db),
      m_window(selection.window),
      m_onlySeller(selection.onlySeller),
      m_columns(columns),
      m_resumeDate(selection.window.end.microsecondsSinceEpoch())
{
    // The local time is the date plus the zone's offset, which changes only at the zone's
    // transitions inside the window.
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDateTime start = m_window.start.toLocalQDateTime();
    m_offsets.append({std::numeric_limits<qint64>::min(), zone.offsetFromUtc(start) * 1000000LL});
    for (const QTimeZone::OffsetData &change :
         zone.transitions(start, m_window.end.toLocalQDateTime()))
        m_offsets.append(
            {change.atUtc.toMSecsSinceEpoch() * 1000, change.offsetFromUtc * 1000000LL});
}

void PeriodSalesStream::pause()
{
    if (m_state != State::pendingStart)
        return;
    // The next sale, whose first row is read already, is where the reading starts again.
    m_resumeDate = row().intValue(kDate);
    m_resumeId = m_rowSaleId;
    m_rows.reset();
    m_state = State::beforeRow;
}

bool PeriodSalesStream::stepRow()
{
    if (!m_rows) {
        m_rows.emplace(m_db.statement(periodSql(m_columns)));
        (*m_rows)->bindInt(1, m_window.start.microsecondsSinceEpoch());
        (*m_rows)->bindInt(2, m_resumeDate);
        if (m_onlySeller)
            (*m_rows)->bindInt(3, *m_onlySeller);
        else
            (*m_rows)->bindNull(3);
        (*m_rows)->bindInt(4, m_resumeId);
    }
    if (!(*m_rows)->step()) {
        m_rows.reset();
        return false;
    }
    m_rowSaleId = row().intValue(kId);
    m_rowKey = optionalInteger(row(), kLineKey);
    m_rowHasLine = m_rowKey && *m_rowKey != kUnreadableSaleLines;
    return true;
}

PeriodSalesStream::Event PeriodSalesStream::next()
{
    for (;;) {
        switch (m_state) {
        case State::beforeRow:
            if (!stepRow()) {
                m_state = State::done;
                return Event::done;
            }
            [[fallthrough]];
        case State::pendingStart:
            readSale();
            m_state = State::onSaleStart;
            return Event::saleStart;
        case State::onSaleStart:
            m_state = State::onRow;
            if (m_rowHasLine) {
                readLine();
                return Event::line;
            }
            break;
        case State::onRow:
            if (!stepRow()) {
                m_state = State::done;
                return Event::saleEnd;
            }
            if (m_rowSaleId != m_sale.id) {
                m_state = State::pendingStart;
                return Event::saleEnd;
            }
            if (m_rowHasLine) {
                readLine();
                return Event::line;
            }
            break;
        case State::done:
            return Event::done;
        }
    }
}

void PeriodSalesStream::readSale()
{
    const Statement &row = this->row();
    const qint64 ordinal = m_sale.ordinal + 1;
    m_sale = PeriodSale();
    m_sale.ordinal = ordinal;
    m_sale.id = m_rowSaleId;
    m_sale.total = row.doubleValue(kTotal);
    m_sale.totalCents = reportCents(m_sale.total);
    m_sale.negative = m_sale.total < 0;
    m_sale.creditNote = m_sale.negative;
    m_sale.unreadableLines = m_rowKey == kUnreadableSaleLines;
    m_sale.date = row.intValue(kDate);
    m_letter = QByteArrayView();
    if (m_columns == PeriodColumns::everything) {
        const qint64 local = m_sale.date + localOffset(m_sale.date);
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
        const qint64 vouchers = std::min(std::abs(reportCents(row.doubleValue(kVouchers))),
                                         std::abs(m_sale.totalCents));
        m_sale.voucherCents = m_sale.negative ? -vouchers : vouchers;
    }
    m_returns.clear();
    // Only a sale's own return marks it; a credit note never has one (its negative total is
    // enough to tell: the exchange refuses notes whatever their sign).
    if (!m_sale.negative && row.intValue(kPartialReturn) != 0)
        readReturns();
}

void PeriodSalesStream::readReturns()
{
    StatementHandle lines = m_db.statement(QStringLiteral(
        "SELECT j.key, json_extract(j.value, '$.returnedQuantity'), "
        "json_extract(j.value, '$.subtotal'), json_extract(j.value, '$.discountAmount') "
        "FROM \"Sale\" s, json_each(CASE WHEN json_valid(s.items) THEN s.items END) j "
        "WHERE s.id = ?1 AND json_extract(j.value, '$.returnedQuantity') > 0"));
    lines->bindInt(1, m_sale.id);
    while (lines->step())
        m_returns.append({int(lines->intValue(0)), lines->doubleValue(1),
                          reportCents(std::abs(lines->doubleValue(2)))
                              - reportCents(std::abs(lines->doubleValue(3)))});
}

void PeriodSalesStream::readLine()
{
    const Statement &row = this->row();
    m_line = PeriodLine();
    m_line.key = int(*m_rowKey);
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
        if (back.key != m_line.key || quantity == 0)
            continue;
        const double units = std::min(back.units, std::abs(quantity));
        m_line.returnedUnits = quantity < 0 ? -units : units;
        m_line.returnedCents = std::llround(double(back.paidCents) * units / std::abs(quantity));
        m_sale.returnedCents += m_line.returnedCents;
    }
}

qint64 PeriodSalesStream::localOffset(qint64 date) const
{
    qint64 offset = m_offsets.first().second;
    for (const auto &[from, value] : m_offsets) {
        if (date < from)
            break;
        offset = value;
    }
    return offset;
}

QByteArrayView PeriodSalesStream::paymentMethod() const
{
    return row().textView(kMethod);
}

QByteArrayView PeriodSalesStream::invoiceLetter() const
{
    return m_letter;
}

QByteArrayView PeriodSalesStream::clientName() const
{
    return row().textView(kClientName);
}

double PeriodSalesStream::progress() const
{
    const qint64 start = m_window.start.microsecondsSinceEpoch();
    const qint64 end = m_window.end.microsecondsSinceEpoch();
    if (m_state == State::done || end <= start)
        return 1;
    if (m_sale.ordinal == 0)
        return 0;
    return std::clamp(double(end - m_sale.date) / double(end - start), 0.0, 1.0);
}

QStringList periodSalesQueryPlan(Database &db, PeriodColumns columns)
{
    StatementHandle plan = db.statement(QStringLiteral("EXPLAIN QUERY PLAN ") + periodSql(columns));
    QStringList lines;
    while (plan->step())
        lines << plan->textValue(3);
    return lines;
}
