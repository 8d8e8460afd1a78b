#include "ReportService.h"

#include "data/SaleLineFigures.h"
#include "data/storage/Database.h"
#include "data/storage/Statement.h"

#include <QHash>
#include <QMap>
#include <QTimeZone>

#include <algorithm>

namespace {

// Stored amounts are added in whole cents, as in the shift totals; derived ones (the 1.21
// split, cost × quantity) stay unrounded.
QString cents(const QString &amount)
{
    return QStringLiteral("CAST(round((%1) * 100) AS INTEGER)").arg(amount);
}

QString sumIf(const QString &condition, const QString &amount)
{
    return QStringLiteral("coalesce(sum(CASE WHEN %1 THEN %2 ELSE 0 END), 0)")
        .arg(condition, amount);
}

// The sales of ?1 to ?2 that count: not soft-deleted, and of the one seller seen (?3) or
// without seller when ?3 is not NULL.
const QString kSelection = QStringLiteral(
    "\"date\" BETWEEN ?1 AND ?2 AND coalesce(isDeleted, 0) = 0 AND (?3 IS NULL OR sellerId IS NULL OR sellerId = ?3)");

// The local time of "date" in microseconds: the date plus the zone's offset, which changes
// only at the zone's transitions inside the window. Far cheaper per sale than SQLite's
// 'localtime', which asks the C library for every row.
QString localMicroseconds(const ReportWindow &window)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDateTime start = window.start.toLocalQDateTime();
    qint64 offset = zone.offsetFromUtc(start);
    QString before;
    for (const QTimeZone::OffsetData &change :
         zone.transitions(start, window.end.toLocalQDateTime())) {
        before += QStringLiteral(" WHEN \"date\" < %1 THEN %2")
                      .arg(change.atUtc.toMSecsSinceEpoch() * 1000)
                      .arg(offset * 1000000);
        offset = change.offsetFromUtc;
    }
    const QString last = QString::number(offset * 1000000);
    return QStringLiteral("\"date\" + ")
           + (before.isEmpty() ? last : QStringLiteral("CASE") + before + QStringLiteral(" ELSE ") + last + QStringLiteral(" END"));
}

// The selected sales with their local day (days since 1970-01-01) and hour, and their figures
// for VAT: in whole cents when stored, else derived from the 1.21 split. Read once per
// computation. Inserted newest first, so that the rowid SQLite gives each row is its place in
// that order (ord): cheaper than a window's ROW_NUMBER, which copies every row once more.
QString selectedSalesTable(const ReportWindow &window)
{
    return QStringLiteral(R"(
CREATE TEMP TABLE report_sales AS
SELECT id, negative, totalC, %9 AS aC, paymentMethod, fiscal, invoiceLetter, clientId, clientName, extraC, nc,
       localUs / 86400000000 - (localUs % 86400000000 < 0) AS day,
       (localUs % 86400000000 + 86400000000) % 86400000000 / 3600000000 AS hour,
       CASE WHEN stored THEN %1 ELSE 0 END AS baseC, CASE WHEN stored THEN 0 ELSE a / 1.21 END AS baseD,
       CASE WHEN stored THEN %2 ELSE 0 END AS vatC, CASE WHEN stored THEN 0 ELSE a - a / 1.21 END AS vatD,
       CASE WHEN stored THEN %3 ELSE 0 END AS exemptC
FROM (
  SELECT id, total < 0 AS negative, %4 AS totalC, abs(total) AS a, paymentMethod, coalesce(isFiscal, 0) AS fiscal,
         invoiceLetter, netAmount, vatAmount, exemptAmount, clientId, clientName,
         %5 + %6 AS extraC,
         (netAmount IS NOT NULL AND vatAmount IS NOT NULL) AS stored,
         (total < 0 OR instr(coalesce(invoiceLetter, ''), 'NC') > 0) AS nc,
         "date", %8 AS localUs
  FROM "Sale" WHERE %7) v
ORDER BY "date" DESC, id DESC
)")
        .arg(cents(QStringLiteral("abs(netAmount)")), cents(QStringLiteral("abs(vatAmount)")),
             cents(QStringLiteral("abs(coalesce(exemptAmount, 0))")),
             cents(QStringLiteral("total")),
             cents(QStringLiteral("coalesce(marketplaceCommission, 0)")),
             cents(QStringLiteral("coalesce(shippingCost, 0)")), kSelection,
             localMicroseconds(window))
        .arg(cents(QStringLiteral("a")));
}

// A line's quantity signed as its sale (l: the line's figures, rs: its selected sale).
const QString kSignedQuantity = QStringLiteral(
    "CASE WHEN rs.negative THEN -abs(coalesce(l.quantity, 0)) ELSE coalesce(l.quantity, 0) END");

// The lines of the selected sales, read from the index of the sales' lines and grouped by
// product, rate and receipt side (sale or credit note): what was paid in cents, the quantity
// signed as the sale, the line met first (firstMet: the sale's place times a million plus the
// line's; SQLite takes the bare columns from the row of the one min()) and the VAT parts, in
// whole cents when stored, else derived from the rate. Products and VAT rates are both read
// from these groups, so that the lines are sorted once.
QString lineGroupsTable()
{
    const QString base = QStringLiteral(
        "CASE WHEN l.netAmount IS NOT NULL THEN abs(l.netAmount) ELSE abs(%1 / (1 + %2 / 100.0)) END");
    const QString sub = QStringLiteral("coalesce(l.subtotal, 0)"),
                  rate = QStringLiteral("coalesce(l.vatRate, 21)");
    return QStringLiteral(R"(
CREATE TEMP TABLE report_line_groups AS
SELECT l.productId, %1 AS rate, rs.nc, total(%2) AS q,
       sum((%3 - %4) * CASE WHEN rs.negative THEN -1 ELSE 1 END) AS amountCents,
       min(rs.rowid * 1000000 + l.lineKey) AS firstMet, l.saleId, l.lineKey,
       coalesce(sum(CASE WHEN l.netAmount IS NOT NULL THEN %5 ELSE 0 END), 0) AS baseC,
       total(CASE WHEN l.netAmount IS NOT NULL THEN 0 ELSE %6 END) AS baseD,
       coalesce(sum(CASE WHEN l.vatAmount IS NOT NULL THEN %7 ELSE 0 END), 0) AS vatC,
       total(CASE WHEN l.vatAmount IS NOT NULL THEN 0 ELSE abs(abs(%8) - %6) END) AS vatD
FROM report_sales rs JOIN SaleLineFigures l ON l.saleId = rs.id
GROUP BY l.productId, %1, rs.nc
)")
        .arg(rate, kSignedQuantity, cents(QStringLiteral("abs(%1)").arg(sub)),
             cents(QStringLiteral("abs(coalesce(l.discountAmount, 0))")),
             cents(QStringLiteral("abs(l.netAmount)")), base.arg(sub, rate),
             cents(QStringLiteral("abs(l.vatAmount)")), sub);
}

// Refuses a computation over a sale whose items are no JSON: its lines cannot be counted. The
// marks are read through their own index ("+" keeps SQLite from seeking one per sale).
void requireReadableLines(Database &db)
{
    StatementHandle unreadable = db.statement(
        QStringLiteral("SELECT min(saleId) FROM SaleLineFigures WHERE lineKey = %1 "
                       "AND +saleId IN (SELECT id FROM report_sales)")
            .arg(kUnreadableSaleLines));
    if (unreadable->step() && !unreadable->isNull(0))
        throw DatabaseError(QStringLiteral("Las líneas de la venta #%1 no se pueden leer.")
                                .arg(unreadable->intValue(0)));
}

// The products of the selected lines, each with the name of the first line met, its totals,
// its cost (0 when missing) and its category, blanks trimmed ("Sin Categoría" when missing,
// unset or blank). The cost of a product's lines is its cost times their quantities' sum, so
// that a sale and its credit note cancel exactly.
QString soldProductsTable()
{
    return QStringLiteral(R"(
CREATE TEMP TABLE report_products AS
SELECT g.productId,
       coalesce(json_extract(sa.items, '$[' || g.lineKey || '].productName'), 'Producto #' || g.productId) AS name,
       g.q, g.amountCents, coalesce(pr.costPrice, 0) * g.q AS lineCost, coalesce(pr.costPrice, 0) AS cost,
       g.firstMet,
       CASE WHEN pr.id IS NULL OR trim(coalesce(pr.category, ''), ' ' || char(9, 10, 13)) = '' THEN 'Sin Categoría'
            ELSE trim(pr.category, ' ' || char(9, 10, 13)) END AS category
FROM (SELECT productId, total(q) AS q, sum(amountCents) AS amountCents, min(firstMet) AS firstMet, saleId, lineKey
      FROM report_line_groups WHERE productId IS NOT NULL GROUP BY productId) g
JOIN "Sale" sa ON sa.id = g.saleId
LEFT JOIN "Product" pr ON pr.id = g.productId
)");
}

class Reader
{
public:
    Reader(Database &db, const QString &sql) : m_statement(db.statement(sql)) {}
    // Binds the window to ?1 and ?2.
    Reader(Database &db, const QString &sql, const ReportWindow &window) : Reader(db, sql)
    {
        m_statement->bindInt(1, window.start.microsecondsSinceEpoch());
        m_statement->bindInt(2, window.end.microsecondsSinceEpoch());
    }
    // Also binds the one seller seen, or NULL, to ?3.
    Reader(Database &db, const QString &sql, const ReportWindow &window,
           std::optional<qint64> onlySeller)
        : Reader(db, sql, window)
    {
        if (onlySeller)
            m_statement->bindInt(3, *onlySeller);
        else
            m_statement->bindNull(3);
    }

    bool next() { return m_statement->step(); }
    qint64 integer(int column) { return m_statement->intValue(column); }
    double real(int column) { return m_statement->doubleValue(column); }
    QString text(int column) { return m_statement->textValue(column); }
    // A sum in cents in column, plus the derived sum in the next one.
    double money(int column) { return integer(column) / 100.0 + real(column + 1); }
    double fromCents(int column) { return integer(column) / 100.0; }

private:
    StatementHandle m_statement;
};

// The start of a local day counted from 1970-01-01.
DateTime localDay(qint64 daysSince1970)
{
    const QDate day = QDate(1970, 1, 1).addDays(daysSince1970);
    return DateTime::fromLocal(day.year(), day.month(), day.day());
}

// Adds to the key's figure, or lists the key last.
template<typename K, typename V>
void addTo(OrderedFigures<K, V> &figures, const K &key, V amount)
{
    for (auto &entry : figures) {
        if (entry.first == key) {
            entry.second += amount;
            return;
        }
    }
    figures.append({key, amount});
}

double percentOf(double part, double whole)
{
    return whole > 0 ? part / whole * 100 : 0;
}

// SQLite sorts in memory up to the size of the page cache (32 MB on this connection) before it
// spills to temporary files, and a year's groupings reached that several times over. While
// this lives, the cache and so each sort keep to 8 MB; the size is put back after.
class SortMemoryCap
{
public:
    explicit SortMemoryCap(Database &db) : m_db(db)
    {
        Reader size(m_db, QStringLiteral("PRAGMA cache_size"));
        size.next();
        m_previous = size.integer(0);
        m_db.exec(QStringLiteral("PRAGMA cache_size=-8192"));
    }
    ~SortMemoryCap()
    {
        try {
            m_db.exec(QStringLiteral("PRAGMA cache_size=%1").arg(m_previous));
        } catch (const DatabaseError &) {
            // the smaller cache only slows later reads
        }
    }

private:
    Database &m_db;
    qint64 m_previous = 0;
};

// The temporary tables of one computation, dropped when it ends.
class ReportTables
{
public:
    ReportTables(Database &db, const ReportWindow &window, std::optional<qint64> onlySeller)
        : m_db(db)
    {
        drop();
        Reader(m_db, selectedSalesTable(window), window, onlySeller).next();
        requireReadableLines(m_db);
        Reader(m_db, lineGroupsTable()).next();
        Reader(m_db, soldProductsTable()).next();
    }
    ~ReportTables()
    {
        try {
            drop();
        } catch (const DatabaseError &) {
            // dropped again before the next computation
        }
    }

private:
    void drop()
    {
        m_db.exec(QStringLiteral("DROP TABLE IF EXISTS temp.report_products"));
        m_db.exec(QStringLiteral("DROP TABLE IF EXISTS temp.report_line_groups"));
        m_db.exec(QStringLiteral("DROP TABLE IF EXISTS temp.report_sales"));
    }

    Database &m_db;
};

class AnalyticsQuery
{
public:
    AnalyticsQuery(Database &db, const ReportWindow &window, std::optional<qint64> onlySeller)
        : m_db(db), m_window(window), m_onlySeller(onlySeller)
    {
    }

    SalesAnalytics run()
    {
        const SortMemoryCap sortMemory(m_db);
        SalesAnalytics a = emptySalesAnalytics();
        {
            const ReportTables tables(m_db, m_window, m_onlySeller);
            readTotals(a);
            readReceiptKinds(a);
            readCalendar(a);
            readProducts(a);
            readCategories(a);
            readClients(a);
            readVatRates(a);
        }
        readShrinkage(a);
        readSuppliers(a);
        a.ticketAverage = a.salesCount > 0 ? a.revenue / a.salesCount : 0;
        a.marginPercent = percentOf(a.revenue - a.cogs, a.revenue);
        a.markupPercent = percentOf(a.revenue - a.cogs, a.cogs);
        a.netProfit = a.revenue - a.cogs - a.shrinkage - m_extraCosts;
        a.growth = growth(a);
        return a;
    }

private:
    Reader read(const QString &select) { return Reader(m_db, select); }

    void readTotals(SalesAnalytics &a)
    {
        const QString fiscalNote = QStringLiteral("nc AND fiscal"),
                      internalNote = QStringLiteral("nc AND NOT fiscal");
        const QString fiscalSale = QStringLiteral("NOT nc AND fiscal"),
                      internalSale = QStringLiteral("NOT nc AND NOT fiscal");
        const QStringList columns = {
            QStringLiteral("count(*)"),
            QStringLiteral("coalesce(sum(totalC), 0)"),
            sumIf(QStringLiteral("nc"), QStringLiteral("aC")),
            sumIf(QStringLiteral("NOT nc"), QStringLiteral("aC")),
            sumIf(QStringLiteral("NOT nc"), QStringLiteral("baseC")),
            sumIf(QStringLiteral("NOT nc"), QStringLiteral("baseD")),
            sumIf(QStringLiteral("nc"), QStringLiteral("baseC")),
            sumIf(QStringLiteral("nc"), QStringLiteral("baseD")),
            sumIf(fiscalSale, QStringLiteral("vatC")),
            sumIf(fiscalSale, QStringLiteral("vatD")),
            sumIf(fiscalNote, QStringLiteral("vatC")),
            sumIf(fiscalNote, QStringLiteral("vatD")),
            sumIf(internalSale, QStringLiteral("vatC")),
            sumIf(internalSale, QStringLiteral("vatD")),
            sumIf(internalNote, QStringLiteral("vatC")),
            sumIf(internalNote, QStringLiteral("vatD")),
            QStringLiteral("coalesce(sum(CASE WHEN nc THEN -exemptC ELSE exemptC END), 0)"),
            QStringLiteral("coalesce(sum(extraC), 0)"),
        };
        Reader r = read(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "))
                        + QStringLiteral(" FROM report_sales"));
        r.next();
        a.salesCount = int(r.integer(0));
        a.revenue = r.fromCents(1);
        a.creditNotesTotal = r.fromCents(2);
        a.grossInvoiced = r.fromCents(3);
        a.grossBase = r.money(4);
        a.creditNotesBase = r.money(6);
        a.fiscalGrossVat = r.money(8);
        a.fiscalCreditNotesVat = r.money(10);
        a.internalGrossVat = r.money(12);
        a.internalCreditNotesVat = r.money(14);
        a.exemptTotal = r.fromCents(16);
        m_extraCosts = r.fromCents(17);
        a.grossVat = (r.integer(8) + r.integer(12)) / 100.0 + r.real(9) + r.real(13);
        a.creditNotesVat = (r.integer(10) + r.integer(14)) / 100.0 + r.real(11) + r.real(15);
        a.netBase = (r.integer(4) - r.integer(6)) / 100.0 + (r.real(5) - r.real(7));
        a.netVat = a.grossVat - a.creditNotesVat;
        a.fiscalNetVat = a.fiscalGrossVat - a.fiscalCreditNotesVat;
        a.internalNetVat = a.internalGrossVat - a.internalCreditNotesVat;
    }

    void readReceiptKinds(SalesAnalytics &a)
    {
        Reader methods = read(QStringLiteral(
            "SELECT paymentMethod, sum(totalC) FROM report_sales GROUP BY paymentMethod ORDER BY min(rowid)"));
        while (methods.next())
            addTo(a.paymentMethodTotals, methods.text(0), methods.fromCents(1));
        Reader kinds = read(QStringLiteral(R"(
SELECT CASE WHEN NOT fiscal THEN CASE WHEN nc THEN 'Nota de Crédito X' ELSE 'Comprobante X' END
            WHEN nc THEN 'Nota de Crédito ' || replace(replace(coalesce(invoiceLetter, 'B'), 'NC-', ''), 'NC', '')
            ELSE 'Factura ' || coalesce(invoiceLetter, 'B') END AS kind, count(*)
FROM report_sales GROUP BY kind ORDER BY min(rowid))"));
        while (kinds.next())
            addTo(a.voucherCounts, kinds.text(0), int(kinds.integer(1)));
    }

    // Revenue by day, hour and weekday from one grouping of the sales by day and hour (sums of
    // whole cents, exact in any order); each day's cost from its lines.
    void readCalendar(SalesAnalytics &a)
    {
        QMap<qint64, qint64> dayCents;
        qint64 hourCents[24] = {}, weekdayCents[7] = {};
        Reader slots = read(QStringLiteral("SELECT day, hour, sum(totalC) FROM report_sales GROUP BY day, hour"));
        while (slots.next()) {
            const qint64 day = slots.integer(0), cents = slots.integer(2);
            dayCents[day] += cents;
            hourCents[slots.integer(1)] += cents;
            weekdayCents[(day % 7 + 10) % 7] += cents; // 1970-01-01 was a Thursday; Monday first
        }
        QHash<qint64, double> dayCost;
        Reader costs = read(QStringLiteral(
                                "SELECT rs.day, total(p.cost * %1) FROM report_sales rs "
                                "JOIN SaleLineFigures l ON l.saleId = rs.id "
                                "JOIN report_products p ON p.productId = l.productId GROUP BY rs.day")
                                .arg(kSignedQuantity));
        while (costs.next())
            dayCost.insert(costs.integer(0), costs.real(1));
        for (auto it = dayCents.cend(); it != dayCents.cbegin();) {
            --it;
            const DateTime day = localDay(it.key());
            const double revenue = it.value() / 100.0, cost = dayCost.value(it.key(), 0.0);
            a.dailyRevenue.append({day, revenue});
            a.dailyCost.append({day, cost});
            a.dailyProfit.append({day, revenue - cost});
        }
        for (int hour = 0; hour < 24; ++hour)
            a.hourlyRevenue[hour].second = hourCents[hour] / 100.0;
        for (int weekday = 0; weekday < 7; ++weekday)
            a.weekdayRevenue[weekday].second = weekdayCents[weekday] / 100.0;
    }

    void readProducts(SalesAnalytics &a)
    {
        Reader r = read(QStringLiteral(
            "SELECT productId, name, q, amountCents, lineCost, cost FROM report_products "
            "ORDER BY amountCents DESC, firstMet"));
        while (r.next()) {
            ProductRankingRow row;
            row.position = int(a.productRows.size()) + 1;
            row.productId = r.integer(0);
            row.name = r.text(1);
            row.qty = r.real(2);
            row.revenue = r.fromCents(3);
            const double cost = r.real(4);
            row.profit = row.revenue - cost;
            row.margin = percentOf(row.profit, row.revenue);
            row.hasCost = r.real(5) > 0;
            a.productsWithoutCost += row.hasCost ? 0 : 1;
            a.cogs += cost;
            a.productRows.append(row);
        }
    }

    void readCategories(SalesAnalytics &a)
    {
        Reader r = read(QStringLiteral(
            "SELECT category, total(q), sum(amountCents), total(lineCost) FROM report_products "
            "GROUP BY category ORDER BY sum(amountCents) DESC, min(firstMet)"));
        while (r.next()) {
            CategoryProfitRow row{r.text(0), r.real(1), r.fromCents(2), r.real(3), 0, 0};
            row.profit = row.revenue - row.cost;
            row.margin = percentOf(row.profit, row.revenue);
            a.categoryRows.append(row);
        }
    }

    void readClients(SalesAnalytics &a)
    {
        Reader r = read(QStringLiteral(
            "SELECT CASE WHEN clientId IS NOT NULL THEN CAST(clientId AS TEXT) "
            "ELSE 'CF_' || coalesce(clientName, 'Consumidor Final') END AS client, "
            "coalesce(clientName, 'Consumidor Final'), count(*), sum(totalC) FROM report_sales "
            "GROUP BY client ORDER BY sum(totalC) DESC, min(rowid)"));
        while (r.next())
            a.clientRows.append(
                {int(a.clientRows.size()) + 1, r.text(1), int(r.integer(2)), r.fromCents(3)});
    }

    void readVatRates(SalesAnalytics &a)
    {
        Reader r = read(QStringLiteral(R"(
WITH r AS (
  SELECT rate, nc, baseC, baseD, vatC, vatD FROM report_line_groups
  UNION ALL
  SELECT 21, nc, baseC, baseD, vatC, vatD FROM report_sales rs
  WHERE NOT EXISTS (SELECT 1 FROM SaleLineFigures l WHERE l.saleId = rs.id))
SELECT rate, %1, %2, %3, %4, %5, %6, %7, %8 FROM r GROUP BY rate ORDER BY rate DESC)")
                            .arg(sumIf(QStringLiteral("NOT nc"), QStringLiteral("baseC")),
                                 sumIf(QStringLiteral("NOT nc"), QStringLiteral("baseD")),
                                 sumIf(QStringLiteral("nc"), QStringLiteral("baseC")),
                                 sumIf(QStringLiteral("nc"), QStringLiteral("baseD")))
                            .arg(sumIf(QStringLiteral("NOT nc"), QStringLiteral("vatC")),
                                 sumIf(QStringLiteral("NOT nc"), QStringLiteral("vatD")),
                                 sumIf(QStringLiteral("nc"), QStringLiteral("vatC")),
                                 sumIf(QStringLiteral("nc"), QStringLiteral("vatD"))));
        while (r.next()) {
            VatRateRow row;
            row.rate = r.real(0);
            row.grossBase = r.money(1);
            row.creditNotesBase = r.money(3);
            row.netBase = (r.integer(1) - r.integer(3)) / 100.0 + (r.real(2) - r.real(4));
            row.grossVat = r.money(5);
            row.creditNotesVat = r.money(7);
            row.netVat = (r.integer(5) - r.integer(7)) / 100.0 + (r.real(6) - r.real(8));
            row.label = vatRateLabel(row.rate);
            a.vatRateRows.append(row);
        }
    }

    void readShrinkage(SalesAnalytics &a)
    {
        Reader r(
            m_db,
            QStringLiteral(
                "SELECT total(coalesce(p.costPrice, 0) * abs(m.quantityChange)) FROM \"StockMovement\" m "
                "LEFT JOIN \"Product\" p ON p.id = m.productId "
                "WHERE m.\"date\" BETWEEN ?1 AND ?2 AND substr(m.description, 1, 6) = 'Merma:'"),
            m_window);
        r.next();
        a.shrinkage = r.real(0);
    }

    void readSuppliers(SalesAnalytics &a)
    {
        Reader r(
            m_db,
            QStringLiteral("SELECT supplierName, count(*), sum(%1), min(id) FROM \"PurchaseOrder\" "
                           "WHERE \"date\" BETWEEN ?1 AND ?2 "
                           "GROUP BY supplierId ORDER BY sum(%1) DESC, min(id)")
                .arg(cents(QStringLiteral("total"))),
            m_window);
        while (r.next())
            a.supplierRows.append(
                {int(a.supplierRows.size()) + 1, r.text(0), int(r.integer(1)), r.fromCents(2)});
    }

    // Against the period just before, as long as this one; none when it cannot be read or one
    // of its sales has unreadable lines.
    std::optional<PeriodGrowth> growth(const SalesAnalytics &a)
    {
        try {
            Reader r(m_db,
                     QStringLiteral(R"(
SELECT (SELECT coalesce(sum(%2), 0) FROM "Sale" WHERE %1),
       (SELECT total(coalesce(pr.costPrice, 0) * g.q) FROM (
          SELECT l.productId, total(CASE WHEN s.total < 0 THEN -abs(coalesce(l.quantity, 0))
                                         ELSE coalesce(l.quantity, 0) END) AS q
          FROM "Sale" s JOIN SaleLineFigures l ON l.saleId = s.id
          WHERE %1 AND l.productId IS NOT NULL GROUP BY l.productId) g
        LEFT JOIN "Product" pr ON pr.id = g.productId),
       EXISTS (SELECT 1 FROM SaleLineFigures l CROSS JOIN "Sale" s ON s.id = l.saleId WHERE l.lineKey = %3 AND %1))")
                         .arg(kSelection, cents(QStringLiteral("total")))
                         .arg(kUnreadableSaleLines),
                     previousReportWindow(m_window), m_onlySeller);
            r.next();
            if (r.integer(2) != 0)
                return std::nullopt;
            const double revenue = r.fromCents(0);
            return PeriodGrowth{growthPercent(a.revenue, revenue),
                                growthPercent(a.revenue - a.cogs, revenue - r.real(1))};
        } catch (const DatabaseError &) {
            return std::nullopt;
        }
    }

    Database &m_db;
    ReportWindow m_window;
    std::optional<qint64> m_onlySeller;
    double m_extraCosts = 0;
};

} // namespace

std::optional<qint64> onlySellerFor(const std::optional<User> &user, bool holdsFiscalReports)
{
    if (!user || user->role == QLatin1String("ADMIN") || holdsFiscalReports)
        return std::nullopt;
    return user->id;
}

bool salesVisibleToUser(const Sale &sale, const std::optional<User> &user, bool holdsFiscalReports)
{
    const std::optional<qint64> only = onlySellerFor(user, holdsFiscalReports);
    return !only || !sale.sellerId || *sale.sellerId == *only;
}

SalesAnalytics ReportService::computeSalesAnalytics(const ReportPeriod &period,
                                                    const std::optional<User> &user,
                                                    bool holdsFiscalReports)
{
    return computeSalesAnalytics(reportPeriodWindow(period),
                                 onlySellerFor(user, holdsFiscalReports));
}

SalesAnalytics ReportService::computeSalesAnalytics(const ReportWindow &window,
                                                    std::optional<qint64> onlySeller)
{
    return AnalyticsQuery(m_db, window, onlySeller).run();
}
