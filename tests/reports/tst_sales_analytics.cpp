/*
 * Holds the analytics computed in SQL to a second computation that walks the same records in
 * memory. A seeded fixture stores sales, products, stock movements and purchase orders and keeps
 * what store() returned, so both sides see the same ids; the results are then compared figure by
 * figure, order included. The other tests use a few records with known sums for credit notes,
 * unreadable lines, very long sales, the state holders and the query plan. Days and hours are
 * local ones, so the time zone is set before the first test runs.
 */
#include "reports/PeriodSales.h"
#include "reports/ReportPeriodState.h"
#include "reports/ReportService.h"
#include "reports/SalesAnalyticsComputation.h"
#include "reports/SalesAnalyticsState.h"
#include "reports/SalesChanges.h"

#include "app/CurrentUserState.h"

#include "data/Product.h"
#include "data/ProductStorage.h"
#include "data/PurchaseOrder.h"
#include "data/PurchaseOrderStorage.h"
#include "data/SaleStorage.h"
#include "data/StockMovement.h"
#include "data/StockMovementStorage.h"
#include "data/storage/Database.h"
#include "data/storage/Statement.h"
#include "support/FixedClock.h"
#include "support/ProfileDatabaseTest.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <ctime>

// The figures worked out record by record, the plain way, to hold the SQL to.
namespace walk {

// Rounds to the nearest cent instead of cutting off: 0.29 * 100 is slightly below 29 in binary and
// would otherwise become 28.
qint64 cents(double amount)
{
    return std::llround(amount * 100);
}

// A stored sum in cents and a derived one.
struct Money
{
    // Amounts read from a record are summed as whole cents, so a sale and its note cancel exactly.
    // Amounts worked out by division, such as total / 1.21, stay unrounded, and the two meet only
    // in value().
    qint64 stored = 0;
    double derived = 0;
    double value() const { return stored / 100.0 + derived; }
};

// Finds the figure of a key or appends a default one, so entries stand in the order they were
// first met; the stable sorts further down rely on that order for ties. The reference points into
// the list, so finish with it before adding another key to the same list.
template<typename K, typename V>
V &entry(OrderedFigures<K, V> &figures, const K &key)
{
    for (auto &e : figures)
        if (e.first == key)
            return e.second;
    figures.append({key, V{}});
    return figures.last().second;
}

// Running sums of one product or one category. Revenue is in cents, while cost is in currency
// units because cost prices may have more than two decimals.
struct Line
{
    QString name;
    double qty = 0;
    qint64 revenue = 0;
    double cost = 0;
    bool hasCost = false;
    // Where the entry was first met, used to break ties in revenue; 0 means not met yet.
    qint64 firstMet = 0;
};

// Sums of one VAT rate. Credit notes are added as positive amounts beside the sales and subtracted
// when the rows are built.
struct Bucket
{
    Money grossBase, creditNotesBase, grossVat, creditNotesVat;
};

// Gives 0 when the whole is zero or negative, so a product with more returned than sold shows no
// margin: 25 of 100 is 25, 25 of -100 is 0.
double percentOf(double part, double whole)
{
    return whole > 0 ? part / whole * 100 : 0;
}

// An unknown product, a missing category and a blank one share one name, and surrounding spaces
// are dropped, so "  Bebidas " and "Bebidas" are one category.
QString category(const Product *product)
{
    const QString name = product && product->category ? product->category->trimmed() : QString();
    return name.isEmpty() ? QStringLiteral("Sin Categoría") : name;
}

// Both ends of the window belong to it. A seller filter also lets through sales without a seller:
// for seller 1 it drops those of seller 2 but keeps the unassigned ones.
QList<Sale> selected(QList<Sale> sales, const ReportWindow &w, std::optional<qint64> onlySeller)
{
    QList<Sale> chosen;
    for (const Sale &s : sales)
        if (!s.isDeleted && s.date >= w.start && s.date <= w.end
            && (!onlySeller || !s.sellerId || *s.sellerId == *onlySeller))
            chosen.append(s);
    // Newest first, and the higher id first at the same instant. This order decides which name a
    // client or product gets and who wins a tie, so it has to be total for the comparison with SQL
    // to hold.
    std::sort(chosen.begin(), chosen.end(), [](const Sale &a, const Sale &b) {
        return a.date != b.date ? b.date < a.date : a.id > b.id;
    });
    return chosen;
}

// In a sale with a negative total every quantity counts as negative, whichever sign was stored: 2
// and -2 both give -2. In other sales the stored sign stays, and a missing quantity counts as 0.
double signedQty(const Sale &s, const SaleItem &item)
{
    const double q = item.quantity.value_or(0);
    return s.total < 0 ? -std::abs(q) : q;
}

// What was paid for a line, in cents: 121.00 less a discount of 12.10 gives 10890, or -10890 in a
// sale with a negative total. Subtotal and discount are each rounded before subtracting, and their
// own signs are ignored.
qint64 signedAmount(const Sale &s, const SaleItem &item)
{
    const qint64 paid = cents(std::abs(item.subtotal.value_or(0))) - cents(std::abs(item.discountAmount.value_or(0)));
    return s.total < 0 ? -paid : paid;
}

// Goes through the chosen sales once, newest first, adding up cents, then turns the sums into
// sorted rows. Stock movements and purchase orders are filtered by the window but not by seller.
// The window before is walked last, for growth alone.
SalesAnalytics compute(const QList<Sale> &all, const QHash<qint64, Product> &products,
                       const QList<StockMovement> &movements, const QList<PurchaseOrder> &orders,
                       const ReportWindow &w, std::optional<qint64> onlySeller)
{
    // The empty result already has its hours and weekdays, which are written by index below, and
    // voucher kinds with a count of zero that stay in the list when no sale uses them.
    SalesAnalytics a = emptySalesAnalytics();
    // An unknown product or one without a cost price costs 0. A negative cost price is used as it
    // stands.
    auto cost = [&](qint64 id) { return products.contains(id) ? products[id].costPrice.value_or(0) : 0.0; };
    Money grossBase, notesBase, fiscalVat, fiscalNotesVat, internalVat, internalNotesVat;
    qint64 revenue = 0, grossInvoiced = 0, notesTotal = 0, exempt = 0, extra = 0;
    OrderedFigures<qint64, Line> productEntries;
    OrderedFigures<QString, Line> categoryEntries;
    OrderedFigures<QString, ClientRankingRow> clients;
    OrderedFigures<QString, qint64> payments, days;
    OrderedFigures<QString, double> dayCosts;
    OrderedFigures<int, qint64> hours, weekdays;
    // The map keeps the rates in ascending order; the rows are read from its end.
    QMap<double, Bucket> buckets;
    const QList<Sale> sales = selected(all, w, onlySeller);
    for (int ord = 0; ord < sales.size(); ++ord) {
        const Sale &s = sales[ord];
        const qint64 t = cents(s.total);
        entry(payments, s.paymentMethod) += t;
        const bool note = s.isCreditNote();
        const double abs = std::abs(s.total);
        // The stored amounts count only when net and VAT are both there. Otherwise both are
        // derived from the total at 21 %, so 121 gives 100 and 21, and a stored exempt amount is
        // left out.
        const bool stored = s.netAmount && s.vatAmount;
        Money base, vat;
        qint64 ex = 0;
        if (stored) {
            base.stored = cents(std::abs(*s.netAmount));
            vat.stored = cents(std::abs(*s.vatAmount));
            ex = cents(std::abs(s.exemptAmount.value_or(0)));
        } else {
            base.derived = abs / 1.21;
            vat.derived = abs - abs / 1.21;
        }
        const QString letter = s.invoiceLetter.value_or(QStringLiteral("B"));
        // A sale that is not fiscal is an X voucher whatever its letter. For fiscal notes the
        // prefix is stripped, "NC-" before "NC", since the other order would leave "-A" from
        // "NC-A". An ordinary sale keeps its letter whole, so "NC-A" there gives "Factura NC-A".
        QString kind = !s.isFiscal ? (note ? QStringLiteral("Nota de Crédito X") : QStringLiteral("Comprobante X"))
                       : note ? QStringLiteral("Nota de Crédito ") + QString(letter).remove(QStringLiteral("NC-")).remove(QStringLiteral("NC"))
                              : QStringLiteral("Factura ") + letter;
        entry(a.voucherCounts, kind) += 1;
        auto add = [](Money &to, const Money &m) { to.stored += m.stored; to.derived += m.derived; };
        if (note) {
            notesTotal += cents(abs);
            add(notesBase, base);
            add(s.isFiscal ? fiscalNotesVat : internalNotesVat, vat);
            // Exempt amounts are netted at once, while base and VAT keep sales and notes apart
            // because both sides are reported.
            exempt -= ex;
        } else {
            grossInvoiced += cents(abs);
            add(grossBase, base);
            add(s.isFiscal ? fiscalVat : internalVat, vat);
            exempt += ex;
        }
        // A sale without lines has no rates of its own, so its sale-level amounts go to the 21 %
        // row. With lines, the rate rows come from the lines alone.
        if (s.items.isEmpty()) {
            Bucket &b = buckets[21];
            add(note ? b.creditNotesBase : b.grossBase, base);
            add(note ? b.creditNotesVat : b.grossVat, vat);
        }
        for (const SaleItem &item : s.items) {
            const double rate = item.vatRate.value_or(21);
            const double sub = item.subtotal.value_or(0);
            Money lb, lv;
            // The base of a line is its stored net amount, or else the subtotal without its tax:
            // 110.5 at 10.5 % gives 100. A missing rate counts as 21, and the line's discount
            // plays no part here.
            const double baseValue = item.netAmount ? std::abs(*item.netAmount) : std::abs(sub / (1 + rate / 100));
            if (item.netAmount)
                lb.stored = cents(std::abs(*item.netAmount));
            else
                lb.derived = baseValue;
            // Missing VAT is what the subtotal holds beyond the base, even when that base was
            // stored: a subtotal of 100 with a stored net of 10 gives 90.
            if (item.vatAmount)
                lv.stored = cents(std::abs(*item.vatAmount));
            else
                lv.derived = std::abs(std::abs(sub) - baseValue);
            Bucket &b = buckets[rate];
            add(note ? b.creditNotesBase : b.grossBase, lb);
            add(note ? b.creditNotesVat : b.grossVat, lv);
        }
        // Day, hour and weekday are those of the local clock, so a sale late in the evening stays
        // on its own day.
        const QDateTime local = s.date.toLocalQDateTime();
        const QString day = local.date().toString(Qt::ISODate);
        entry(days, day) += t;
        entry(hours, local.time().hour()) += t;
        entry(weekdays, local.date().dayOfWeek()) += t;
        const QString name = s.clientName.value_or(QStringLiteral("Consumidor Final"));
        // Sales without a client id are grouped by name. The prefix keeps a client named "7" apart
        // from the client with id 7.
        const QString key = s.clientId ? QString::number(*s.clientId) : QStringLiteral("CF_") + name;
        // This has to be asked before entry() adds the key. The client is then named after its
        // newest sale, even if older ones carry another name.
        const bool newClient = std::none_of(clients.begin(), clients.end(), [&](auto &e) { return e.first == key; });
        ClientRankingRow &client = entry(clients, key);
        if (newClient)
            client.name = name;
        client.count += 1;
        client.total += t; // cents until the end
        double saleCost = 0;
        for (int pos = 0; pos < s.items.size(); ++pos) {
            const SaleItem &item = s.items[pos];
            // Lines without a product count towards VAT and the sale's total, but towards no
            // product, category or cost.
            if (!item.productId)
                continue;
            const qint64 id = *item.productId;
            const auto found = products.constFind(id);
            const Product *product = found != products.cend() ? &*found : nullptr;
            const double q = signedQty(s, item);
            const double lineCost = cost(id) * q;
            // Sale order first, then place within the sale: the third line of the newest sale
            // gives 1000002. Counting sales from 1 keeps the value away from 0, which stands for
            // not met.
            const qint64 firstMet = qint64(ord + 1) * 1000000 + pos;
            Line &productLine = entry(productEntries, id);
            Line &categoryLine = entry(categoryEntries, category(product));
            // The same figures go to the product and to its category. The two references stay
            // valid together because they point into different lists.
            for (Line *line : {&productLine, &categoryLine}) {
                if (line->firstMet == 0)
                    line->firstMet = firstMet;
                line->qty += q;
                line->revenue += signedAmount(s, item);
                line->cost += lineCost;
            }
            // The first line met names the product, and a line without a name gives one like
            // "Producto #999". A cost price of zero or below counts as having no cost, although a
            // negative one still enters the sums.
            Line &p = entry(productEntries, id);
            if (p.name.isEmpty()) {
                p.name = item.productName.value_or(QStringLiteral("Producto #") + QString::number(id));
                p.hasCost = cost(id) > 0;
            }
            saleCost += lineCost;
        }
        a.cogs += saleCost;
        entry(dayCosts, day) += saleCost;
        // Commission and shipping lower the net profit further down, but not the cost of goods or
        // the margins.
        extra += cents(s.marketplaceCommission.value_or(0)) + cents(s.shippingCost.value_or(0));
        revenue += t;
    }
    // Credit notes count as sales here; the ticket count further down leaves them out.
    a.salesCount = int(sales.size());
    a.revenue = revenue / 100.0;
    // Going through entry() lets a method already listed in the empty result keep its place, while
    // new ones follow in the order met.
    for (auto &[method, total] : payments)
        entry(a.paymentMethodTotals, method) += total / 100.0;
    // The days are ISO texts, whose alphabetical order is the order of dates, so this puts the
    // newest day first.
    std::sort(days.begin(), days.end(), [](auto &x, auto &y) { return x.first > y.first; });
    for (auto &[day, total] : days) {
        const QDate d = QDate::fromString(day, Qt::ISODate);
        const DateTime at = DateTime::fromLocal(d.year(), d.month(), d.day());
        a.dailyRevenue.append({at, total / 100.0});
        a.dailyCost.append({at, entry(dayCosts, day)});
        a.dailyProfit.append({at, total / 100.0 - entry(dayCosts, day)});
    }
    for (auto &[hour, total] : hours)
        a.hourlyRevenue[hour].second = total / 100.0;
    // Qt counts weekdays from 1 for Monday to 7 for Sunday, the list from 0.
    for (auto &[weekday, total] : weekdays)
        a.weekdayRevenue[weekday - 1].second = total / 100.0;
    // Compares whole cents, so equal revenues are really equal and the entry met first goes ahead.
    auto byRevenue = [](auto &x, auto &y) {
        return x.second.revenue != y.second.revenue ? x.second.revenue > y.second.revenue
                                                    : x.second.firstMet < y.second.firstMet;
    };
    std::stable_sort(productEntries.begin(), productEntries.end(), byRevenue);
    for (auto &[id, line] : productEntries) {
        const double rev = line.revenue / 100.0;
        a.productRows.append({int(a.productRows.size()) + 1, id, line.name, line.qty, rev,
                              rev - line.cost, percentOf(rev - line.cost, rev), line.hasCost});
        a.productsWithoutCost += line.hasCost ? 0 : 1;
    }
    std::stable_sort(categoryEntries.begin(), categoryEntries.end(), byRevenue);
    for (auto &[name, line] : categoryEntries) {
        const double rev = line.revenue / 100.0;
        a.categoryRows.append({name, line.qty, rev, line.cost, rev - line.cost, percentOf(rev - line.cost, rev)});
    }
    // Clients have no tie rule of their own: the stable sort leaves equal totals in the order met,
    // the client with the newest sale first.
    std::stable_sort(clients.begin(), clients.end(), [](auto &x, auto &y) { return x.second.total > y.second.total; });
    for (auto &[key, client] : clients)
        a.clientRows.append({int(a.clientRows.size()) + 1, client.name, client.count, client.total / 100.0});
    a.grossInvoiced = grossInvoiced / 100.0;
    a.creditNotesTotal = notesTotal / 100.0;
    a.grossBase = grossBase.value();
    a.creditNotesBase = notesBase.value();
    // Cents are subtracted from cents and derived parts from derived parts, so stored amounts of
    // annulled sales cancel to exactly 0 before anything is divided.
    a.netBase = (grossBase.stored - notesBase.stored) / 100.0 + (grossBase.derived - notesBase.derived);
    a.fiscalGrossVat = fiscalVat.value();
    a.fiscalCreditNotesVat = fiscalNotesVat.value();
    a.internalGrossVat = internalVat.value();
    a.internalCreditNotesVat = internalNotesVat.value();
    a.grossVat = a.fiscalGrossVat + a.internalGrossVat;
    a.creditNotesVat = a.fiscalCreditNotesVat + a.internalCreditNotesVat;
    a.netVat = a.grossVat - a.creditNotesVat;
    a.fiscalNetVat = a.fiscalGrossVat - a.fiscalCreditNotesVat;
    a.internalNetVat = a.internalGrossVat - a.internalCreditNotesVat;
    a.exemptTotal = exempt / 100.0;
    // Walks the map backwards, so the highest rate comes first, for example 27, 21, 10.5 and 0.
    for (auto it = buckets.end(); it != buckets.begin();) {
        --it;
        const Bucket &b = it.value();
        a.vatRateRows.append({it.key(), b.grossBase.value(), b.creditNotesBase.value(),
                              b.grossBase.value() - b.creditNotesBase.value(), b.grossVat.value(),
                              b.creditNotesVat.value(), b.grossVat.value() - b.creditNotesVat.value(),
                              vatRateLabel(it.key())});
    }
    // A movement is shrinkage only if its text begins with exactly this word, capital and colon
    // included. The quantity counts without its sign, so 3 and -3 both add three times the cost.
    for (const StockMovement &m : movements)
        if (m.date >= w.start && m.date <= w.end && m.description.startsWith(QStringLiteral("Merma:")))
            a.shrinkage += cost(m.productId) * std::abs(m.quantityChange);
    OrderedFigures<qint64, SupplierRankingRow> suppliers;
    for (const PurchaseOrder &o : orders) {
        if (o.date < w.start || o.date > w.end)
            continue;
        SupplierRankingRow &row = entry(suppliers, o.supplierId);
        // The first order in the window names the supplier, in the order the list holds them.
        if (row.count == 0)
            row.name = o.supplierName;
        row.count += 1;
        row.total += cents(o.total);
    }
    std::stable_sort(suppliers.begin(), suppliers.end(), [](auto &x, auto &y) { return x.second.total > y.second.total; });
    for (auto &[id, row] : suppliers)
        a.supplierRows.append({int(a.supplierRows.size()) + 1, row.name, row.count, row.total / 100.0});
    // Returned sales and credit notes are no tickets, yet the average divides the whole revenue:
    // sales of 100 and 50 with a note of -50 give 100 over 2 tickets, or 50.
    a.ticketCount = int(std::count_if(sales.begin(), sales.end(), [](const Sale &s) {
        return !s.isCreditNote() && !s.isReturned;
    }));
    a.ticketAverage = a.ticketCount ? a.revenue / a.ticketCount : 0;
    // Margin is measured against revenue and markup against cost: with a revenue of 150 and a cost
    // of 100 they are 33.3 % and 50 %.
    a.marginPercent = percentOf(a.revenue - a.cogs, a.revenue);
    a.markupPercent = percentOf(a.revenue - a.cogs, a.cogs);
    a.netProfit = a.revenue - a.cogs - a.shrinkage - extra / 100.0;
    qint64 previousRevenue = 0;
    double previousCost = 0;
    const QList<Sale> previous = selected(all, previousReportWindow(w), onlySeller);
    if (previous.isEmpty())
        return a; // no growth against a period without sales
    for (const Sale &s : previous) {
        previousRevenue += cents(s.total);
        for (const SaleItem &item : s.items)
            if (item.productId)
                previousCost += cost(*item.productId) * signedQty(s, item);
    }
    // Both periods are costed with the same product prices, so profit growth reflects what was
    // sold and not a change of cost.
    a.growth = PeriodGrowth{growthPercent(a.revenue, previousRevenue / 100.0),
                            growthPercent(a.revenue - a.cogs, previousRevenue / 100.0 - previousCost)};
    return a;
}

} // namespace walk

Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(DateTime)
Q_DECLARE_METATYPE(std::optional<User>)
Q_DECLARE_METATYPE(PeriodColumns)

namespace {

// Starts from an initialised item, so fields not given here, such as the discount, keep their
// defaults.
SaleItem line(std::optional<qint64> product, double quantity, double subtotal, double rate, double net, double vat)
{
    SaleItem item = initSaleItem();
    item.productId = product;
    item.quantity = quantity;
    item.subtotal = subtotal;
    item.vatRate = rate;
    item.netAmount = net;
    item.vatAmount = vat;
    return item;
}

// A sale of 21 %, 10.5 % and exempt lines, a discounted line and a free one, sold by seller 2.
Sale soldBySeller(DateTime at, bool fiscal)
{
    Sale s = initSale();
    s.date = at;
    s.paymentMethod = QStringLiteral("Cuenta Corriente");
    s.isFiscal = fiscal;
    s.invoiceLetter = fiscal ? std::optional(QStringLiteral("B")) : std::nullopt;
    s.sellerId = 2;
    s.clientId = 7;
    s.clientName = QStringLiteral("Ana");
    s.items = {line(1, 2, 121.0, 21, 100, 21), line(1, 1, 0, 21, 0, 0),
               line(2, 1, 110.5, 10.5, 100, 10.5), line(std::nullopt, 1, 50.1, 0, 50.1, 0)};
    // The discount lowers what was paid for the first line but not its net and VAT, which stay at
    // 100 and 21. The total comes to 269.5.
    s.items[0].discountAmount = 12.1;
    s.total = 121 - 12.1 + 110.5 + 50.1;
    // The sale's own amounts do take the discount in: 108.9 at 21 % is 90 plus 18.9, so the net is
    // 90 + 100 + 50.1 and the VAT 18.9 + 10.5, together 269.5 again.
    s.netAmount = 240.1;
    s.vatAmount = 29.4;
    s.exemptAmount = 50.1;
    return s;
}

// The note that annuls a sale: the sale's lines and seller, a negative total, its own date.
Sale creditNoteOf(const Sale &sale, DateTime at)
{
    Sale note = sale;
    // A fresh id makes the note a record of its own beside the sale it was copied from.
    note.id = kAutoId;
    note.date = at;
    // Only the total changes sign. Lines, net and VAT stay positive, so the computation has to
    // take the sign from the total or the kind of voucher.
    note.total = -sale.total;
    note.invoiceLetter = sale.isFiscal ? std::optional(QStringLiteral("NC-B")) : std::nullopt;
    return note;
}

// The tolerance grows with the larger value but does not shrink below 1e-9: for 100000 it is
// 0.0001. Doubles added up in another order may differ in their last digits.
bool close(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::max({1.0, std::abs(a), std::abs(b)});
}

// A macro, so that a failure prints the compared expressions themselves, with 17 digits to tell
// close doubles apart. A failure leaves the function it is used in, which inside the helpers below
// is the helper and not the test.
#define SAME(sql, walked)                                                                          \
    QVERIFY2(close(sql, walked), qPrintable(QStringLiteral(#sql " %1 != %2").arg(sql, 0, 'g', 17).arg(walked, 0, 'g', 17)))

// Compares place by place, so a different order fails too. The size check comes first because it
// leaves the function before an index could run past the shorter list.
template<typename K, typename V>
void sameFigures(const OrderedFigures<K, V> &sql, const OrderedFigures<K, V> &walked)
{
    QCOMPARE(sql.size(), walked.size());
    for (qsizetype i = 0; i < sql.size(); ++i) {
        QVERIFY(sql[i].first == walked[i].first);
        SAME(double(sql[i].second), double(walked[i].second));
    }
}

// Every list is compared in order, which makes the tie rules of the rankings part of what is
// checked. Each size check guards the loop after it.
void sameAnalytics(const SalesAnalytics &s, const SalesAnalytics &w)
{
    for (auto [x, y] : {std::pair{s.revenue, w.revenue}, {s.cogs, w.cogs}, {s.netProfit, w.netProfit},
                        {s.shrinkage, w.shrinkage}, {s.ticketAverage, w.ticketAverage},
                        {s.marginPercent, w.marginPercent}, {s.markupPercent, w.markupPercent},
                        {s.grossInvoiced, w.grossInvoiced}, {s.creditNotesTotal, w.creditNotesTotal},
                        {s.netBase, w.netBase}, {s.grossBase, w.grossBase}, {s.creditNotesBase, w.creditNotesBase},
                        {s.grossVat, w.grossVat}, {s.creditNotesVat, w.creditNotesVat}, {s.netVat, w.netVat},
                        {s.exemptTotal, w.exemptTotal}, {s.fiscalGrossVat, w.fiscalGrossVat},
                        {s.fiscalCreditNotesVat, w.fiscalCreditNotesVat}, {s.fiscalNetVat, w.fiscalNetVat},
                        {s.internalGrossVat, w.internalGrossVat},
                        {s.internalCreditNotesVat, w.internalCreditNotesVat},
                        {s.internalNetVat, w.internalNetVat}})
        SAME(x, y);
    QCOMPARE(s.salesCount, w.salesCount);
    QCOMPARE(s.productsWithoutCost, w.productsWithoutCost);
    sameFigures(s.paymentMethodTotals, w.paymentMethodTotals);
    sameFigures(s.dailyRevenue, w.dailyRevenue);
    sameFigures(s.dailyCost, w.dailyCost);
    sameFigures(s.dailyProfit, w.dailyProfit);
    sameFigures(s.hourlyRevenue, w.hourlyRevenue);
    sameFigures(s.weekdayRevenue, w.weekdayRevenue);
    sameFigures(s.voucherCounts, w.voucherCounts);
    QCOMPARE(s.productRows.size(), w.productRows.size());
    for (qsizetype i = 0; i < s.productRows.size(); ++i) {
        const ProductRankingRow &x = s.productRows[i], &y = w.productRows[i];
        QCOMPARE(x.position, y.position);
        QCOMPARE(x.productId, y.productId);
        QCOMPARE(x.name, y.name);
        QCOMPARE(x.hasCost, y.hasCost);
        SAME(x.qty, y.qty);
        SAME(x.revenue, y.revenue);
        SAME(x.profit, y.profit);
        SAME(x.margin, y.margin);
    }
    QCOMPARE(s.categoryRows.size(), w.categoryRows.size());
    for (qsizetype i = 0; i < s.categoryRows.size(); ++i) {
        const CategoryProfitRow &x = s.categoryRows[i], &y = w.categoryRows[i];
        QCOMPARE(x.name, y.name);
        for (auto [p, q] : {std::pair{x.qty, y.qty}, {x.revenue, y.revenue}, {x.cost, y.cost},
                            {x.profit, y.profit}, {x.margin, y.margin}})
            SAME(p, q);
    }
    QCOMPARE(s.clientRows.size(), w.clientRows.size());
    for (qsizetype i = 0; i < s.clientRows.size(); ++i) {
        QCOMPARE(s.clientRows[i].position, w.clientRows[i].position);
        QCOMPARE(s.clientRows[i].name, w.clientRows[i].name);
        QCOMPARE(s.clientRows[i].count, w.clientRows[i].count);
        SAME(s.clientRows[i].total, w.clientRows[i].total);
    }
    QCOMPARE(s.supplierRows.size(), w.supplierRows.size());
    for (qsizetype i = 0; i < s.supplierRows.size(); ++i) {
        QCOMPARE(s.supplierRows[i].name, w.supplierRows[i].name);
        QCOMPARE(s.supplierRows[i].count, w.supplierRows[i].count);
        SAME(s.supplierRows[i].total, w.supplierRows[i].total);
    }
    QCOMPARE(s.vatRateRows.size(), w.vatRateRows.size());
    for (qsizetype i = 0; i < s.vatRateRows.size(); ++i) {
        const VatRateRow &x = s.vatRateRows[i], &y = w.vatRateRows[i];
        QCOMPARE(x.label, y.label);
        for (auto [p, q] : {std::pair{x.rate, y.rate}, {x.grossBase, y.grossBase},
                            {x.creditNotesBase, y.creditNotesBase}, {x.netBase, y.netBase},
                            {x.grossVat, y.grossVat}, {x.creditNotesVat, y.creditNotesVat}, {x.netVat, y.netVat}})
            SAME(p, q);
    }
    QCOMPARE(s.ticketCount, w.ticketCount);
    // Checked first, because the comparisons below read the growth on both sides.
    QCOMPARE(s.growth.has_value(), w.growth.has_value());
    if (w.growth) {
        SAME(s.growth->revenueGrowth, w.growth->revenueGrowth);
        SAME(s.growth->profitGrowth, w.growth->profitGrowth);
    }
}

// Picks one of the choices, or none for the last slot.
template<typename T>
std::optional<T> maybe(QRandomGenerator &random, std::initializer_list<T> choices)
{
    // The draw runs from 0 to the number of choices, and the highest value means none: with two
    // choices, each of them and the empty result come up one time in three.
    const int i = int(random.bounded(int(choices.size()) + 1));
    return i < int(choices.size()) ? std::optional<T>(choices.begin()[i]) : std::nullopt;
}

} // namespace

class SalesAnalyticsTest : public ProfileDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Local times in this class are those of Buenos Aires on whatever machine runs it; tzset()
        // makes the C library read the variable again. The row across the end of summer time
        // depends on this zone.
        qputenv("TZ", "America/Argentina/Buenos_Aires");
        tzset();
    }
    void sqlEqualsTheWalk_data();
    void sqlEqualsTheWalk();
    // Both computations run over the same rows, so each row added for one also checks the other.
    void steppedComputationEqualsTheWalk_data() { sqlEqualsTheWalk_data(); }
    void steppedComputationEqualsTheWalk();
    void labelsAndGrowth_data();
    void labelsAndGrowth();
    void annulledSalesNetToZero_data();
    void annulledSalesNetToZero();
    void unreadableLinesLeaveNoGrowthAndFailTheirOwnPeriod();
    void linesPastTheThousandthCount();
    void holderFollowsPeriodUserAndSales();
    void steppedHolderComputesTheNewestRequest();
    void periodStreamReadsIndexesAndSortsNothing_data();
    void periodStreamReadsIndexesAndSortsNothing();

private:
    // Sales, lines, notes and records of every shape over a few days, with shared times (ties).
    void storeFixture(quint32 seed, const DateTime &first);

    // The records as store() gave them back, with their ids. The walk reads these lists and not
    // the database.
    QList<Sale> m_sales;
    QHash<qint64, Product> m_products;
    QList<StockMovement> m_movements;
    QList<PurchaseOrder> m_orders;
};

// The same seed gives the same records, because every choice comes from one generator in a fixed
// order. Adding or moving a draw changes all records after it, and with them whether the fixture
// still reaches the minimum counts in sqlEqualsTheWalk().
void SalesAnalyticsTest::storeFixture(quint32 seed, const DateTime &first)
{
    QRandomGenerator random(seed);
    // One test object serves all rows, so the records of the row before have to go.
    m_sales.clear();
    m_products.clear();
    m_movements.clear();
    m_orders.clear();
    // Paired by index with the categories below. The costs include zero, none and a negative one;
    // the categories include one spelled with spaces, a missing one and a blank one.
    const QList<std::optional<double>> costs = {10.0, 0.0, std::nullopt, -5.0, 7.25, 3.3333};
    const QList<std::optional<QString>> categories = {QStringLiteral("Bebidas"), QStringLiteral("  Bebidas "),
                                                      std::nullopt, QStringLiteral("  "),
                                                      QStringLiteral("Almacén"), QStringLiteral("Limpieza")};
    QList<qint64> productIds;
    for (int i = 0; i < costs.size(); ++i) {
        Product p = initProduct();
        p.name = QStringLiteral("Producto %1").arg(i);
        p.barcode = QStringLiteral("77%1").arg(i);
        p.companyId = QStringLiteral("c");
        p.costPrice = costs[i];
        p.category = categories[i];
        p = store(p);
        m_products.insert(p.id, p);
        productIds.append(p.id);
    }
    for (int i = 0; i < 120; ++i) {
        // The 40 possible instants lie five hours apart, from four days before the first to four
        // days and three hours after it: for 10 March 08:00, from 6 March 08:00 to 14 March 11:00.
        // With 120 sales, some must share one.
        Sale s = initSale();
        // Few distinct instants, so that many sales share a date; some in the days before.
        s.date = first.addMicroseconds(qint64(random.bounded(40)) * 5 * 3600 * 1000000 - 4 * 86400LL * 1000000);
        const bool note = random.bounded(4) == 0;
        s.total = (note ? -1 : 1) * random.bounded(100000) / 100.0;
        s.paymentMethod = maybe(random, {QStringLiteral("Cuenta Corriente"), QStringLiteral("Mercado Pago")})
                              .value_or(QStringLiteral("Efectivo"));
        s.isFiscal = random.bounded(3) != 0;
        s.invoiceLetter = maybe(random, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("NC-A"),
                                         QStringLiteral("NCB"), QStringLiteral("E")});
        // Half of the sales store a net amount, and a third of those lack the VAT. Such a
        // half-filled sale has to be derived from its total, even if it holds an exempt amount.
        if (random.bounded(2)) {
            s.netAmount = std::abs(s.total) / 1.21;
            if (random.bounded(3))
                s.vatAmount = std::abs(s.total) - *s.netAmount;
            s.exemptAmount = maybe(random, {1.5, 0.01});
        }
        // Id and name are drawn separately, so one client id appears under several names and some
        // names have no id.
        s.clientId = maybe(random, {qint64(7), qint64(8)});
        s.clientName = maybe(random, {QStringLiteral("Ana"), QStringLiteral("Beto")});
        s.sellerId = maybe(random, {qint64(1), qint64(2)});
        s.marketplaceCommission = maybe(random, {12.345, 3.0});
        s.shippingCost = maybe(random, {500.0});
        s.isDeleted = random.bounded(15) == 0;
        // None to three lines, so the path for sales without lines is taken too.
        const int lines = int(random.bounded(4));
        for (int l = 0; l < lines; ++l) {
            SaleItem item = initSaleItem();
            // 999 stands for a product that is not stored, which must still get a row, without
            // cost or category.
            item.productId = maybe(random, {productIds[0], productIds[1], productIds[2], productIds[3],
                                            productIds[4], productIds[5], qint64(999)});
            item.productName = maybe(random, {QStringLiteral("Línea %1").arg(l)});
            item.quantity = maybe(random, {1.0, 2.5, -3.0});
            item.subtotal = maybe(random, {100.0, 33.33, -12.1, 0.0});
            item.discountAmount = maybe(random, {5.0});
            item.vatRate = maybe(random, {21.0, 10.5, 0.0, 27.0, 19.0});
            // Net and VAT are stored independently and do not fit the subtotal, so all four
            // combinations occur and a mix-up of stored and derived amounts shows.
            if (random.bounded(3) == 0)
                item.netAmount = 10.0;
            if (random.bounded(3) == 0)
                item.vatAmount = 2.1;
            item.isBonus = random.bounded(6) == 0;
            s.items.append(item);
        }
        m_sales.append(store(s));
    }
    // Only the first text is shrinkage; the others differ by a small letter, another word or a
    // leading space.
    const QStringList reasons = {QStringLiteral("Merma: rotura"), QStringLiteral("merma: vencido"),
                                 QStringLiteral("Venta"), QStringLiteral(" Merma:")};
    for (int i = 0; i < 20; ++i) {
        StockMovement m = initStockMovement();
        m.date = first.addMicroseconds(qint64(random.bounded(30)) * 3600 * 1000000);
        m.description = reasons[int(random.bounded(reasons.size()))];
        m.productId = i % 7 == 6 ? 999 : productIds[i % 6];
        m.productName = QStringLiteral("x");
        m.quantityChange = (i % 2 ? -1 : 1) * double(1 + i % 4);
        m.resultingStock = 0;
        m_movements.append(store(m));
    }
    for (int i = 0; i < 12; ++i) {
        PurchaseOrder o;
        o.date = first.addMicroseconds(qint64(random.bounded(30)) * 3600 * 1000000);
        o.paymentMethod = QStringLiteral("Contado");
        o.supplierId = 1 + i % 4;
        // The name carries the number of the order, so a supplier's row shows which of its orders
        // named it.
        o.supplierName = QStringLiteral("Proveedor %1 %2").arg(o.supplierId).arg(i);
        // Each supplier has three orders, one of 250.5 and two of 100, so all four tie at 450.5
        // and their ranking rests on the tie rule alone.
        o.total = i % 3 ? 100.0 : 250.5;
        m_orders.append(store(o));
    }
}

void SalesAnalyticsTest::sqlEqualsTheWalk_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<std::optional<qint64>>("onlySeller");
    QTest::addColumn<DateTime>("start");
    QTest::addColumn<DateTime>("end");
    QTest::addColumn<DateTime>("firstSale");
    // Seven whole days up to the last microsecond of the 16th. The fixture's earlier sales fall in
    // the window before it and give growth something to compare with.
    const DateTime from = DateTime::fromLocal(2025, 3, 10), to = DateTime::fromLocal(2025, 3, 17).addMicroseconds(-1);
    const DateTime first = DateTime::fromLocal(2025, 3, 10, 8);
    for (quint32 seed : {1u, 2u, 3u, 4u}) {
        QTest::addRow("seed %u, everybody", seed) << seed << std::optional<qint64>() << from << to << first;
        QTest::addRow("seed %u, seller 1", seed) << seed << std::optional<qint64>(1) << from << to << first;
    }
    // Summer time ended in Buenos Aires at midnight of 15 March 2009: the clocks went back
    // from 00:00 to 23:00 of the 14th, so the sales after it fall an hour earlier.
    QTest::newRow("across the end of summer time")
        << 6u << std::optional<qint64>() << DateTime::fromLocal(2009, 3, 10)
        << DateTime::fromLocal(2009, 3, 17).addMicroseconds(-1) << DateTime::fromLocal(2009, 3, 14, 8);
    // The sales stay in March 2025, so this window and the one before it are empty.
    QTest::newRow("a day without sales") << 5u << std::optional<qint64>(2) << DateTime::fromLocal(2026, 1, 1)
                                         << DateTime::fromLocal(2026, 1, 2) << first;
}

void SalesAnalyticsTest::sqlEqualsTheWalk()
{
    QFETCH(quint32, seed);
    QFETCH(std::optional<qint64>, onlySeller);
    QFETCH(DateTime, start);
    QFETCH(DateTime, end);
    QFETCH(DateTime, firstSale);
    // Stores the records and fills the lists, so it has to come before either computation.
    storeFixture(seed, firstSale);
    const ReportWindow window{start, end};
    ReportService service(db());
    const SalesAnalytics sql = service.computeSalesAnalytics(window, onlySeller);
    sameAnalytics(sql, walk::compute(m_sales, m_products, m_movements, m_orders, window, onlySeller));
    // The year 2026 marks the row without sales.
    if (start.toLocalQDateTime().date().year() != 2026) {
        // The fixture reaches every kind of figure, so that the comparison means something.
        QVERIFY(sql.salesCount > 20);
        QVERIFY(sql.productRows.size() > 3 && sql.categoryRows.size() > 2 && sql.clientRows.size() > 2);
        QVERIFY(sql.vatRateRows.size() > 3);
        // Ten kinds are listed even without sales, as the empty row shows, so more than ten means
        // that kinds outside that list were met and added.
        QVERIFY(sql.voucherCounts.size() > 10);
        QCOMPARE(sql.supplierRows.size(), 4);
        QVERIFY(sql.shrinkage != 0 && sql.creditNotesTotal > 0);
        // Against the days before, which hold sales except before the end of summer time.
        QCOMPARE(sql.growth.has_value(), start.toLocalQDateTime().date().year() != 2009);
        if (sql.growth)
            QVERIFY(sql.growth->revenueGrowth != 0);
    } else {
        QCOMPARE(sql.salesCount, 0);
        QVERIFY(sql.dailyRevenue.isEmpty() && sql.productRows.isEmpty());
        QCOMPARE(sql.voucherCounts.size(), 10);
    }
}

void SalesAnalyticsTest::steppedComputationEqualsTheWalk()
{
    // Stopped at every chance, with SQLite's statement let go between the steps.
    QFETCH(quint32, seed);
    QFETCH(std::optional<qint64>, onlySeller);
    QFETCH(DateTime, start);
    QFETCH(DateTime, end);
    QFETCH(DateTime, firstSale);
    storeFixture(seed, firstSale);
    const ReportWindow window{start, end};
    SalesAnalyticsComputation computation(db(), {window, onlySeller});
    int steps = 1;
    // The present moment as the deadline leaves no time to go on, so each call does as little as
    // it can. The result is read once advance() has returned true.
    while (!computation.advance(std::chrono::steady_clock::now()))
        ++steps;
    sameAnalytics(computation.result(),
                  walk::compute(m_sales, m_products, m_movements, m_orders, window, onlySeller));
    // With more than 40 sales the work must really have been split into more than three steps. For
    // smaller results the check holds by itself, since the count starts at 1.
    QVERIFY(steps > (computation.result().salesCount > 40 ? 3 : 0));
}

void SalesAnalyticsTest::labelsAndGrowth_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("label");
    QTest::newRow("exempt") << 0.0 << QStringLiteral("Exento / No Gravado");
    QTest::newRow("21") << 21.0 << QStringLiteral("21% — Tasa General");
    QTest::newRow("10.5") << 10.5 << QStringLiteral("10.5% — Tasa Reducida");
    QTest::newRow("27") << 27.0 << QStringLiteral("27% — Servicios/Energía");
    QTest::newRow("5") << 5.0 << QStringLiteral("5% — Especial");
    QTest::newRow("2.5") << 2.5 << QStringLiteral("2.5% — Especial Reducida");
    // A rate without a name of its own is shown with one decimal.
    QTest::newRow("19") << 19.0 << QStringLiteral("19.0%");
}

void SalesAnalyticsTest::labelsAndGrowth()
{
    QFETCH(double, rate);
    QFETCH(QString, label);
    QCOMPARE(vatRateLabel(rate), label);
    // Growth is measured against the size of the previous value, so going from -100 to 50 is a
    // rise of 150 %. Against zero, a gain counts as 100 % and a loss as 0.
    QCOMPARE(growthPercent(150, 100), 50.0);
    QCOMPARE(growthPercent(50, -100), 150.0);
    QCOMPARE(growthPercent(10, 0), 100.0);
    QCOMPARE(growthPercent(-10, 0), 0.0);
}

void SalesAnalyticsTest::annulledSalesNetToZero_data()
{
    QTest::addColumn<std::optional<User>>("viewer");
    QTest::addColumn<bool>("fiscalReports");
    User admin = initUser(), cashier = initUser(), accountant = initUser();
    admin.id = 1;
    admin.role = QStringLiteral("ADMIN");
    // The same id as the seller in soldBySeller(), so the cashier's own filter lets through both
    // the sales and their notes.
    cashier.id = 2;
    cashier.role = QStringLiteral("CAJERO");
    accountant.id = 3;
    accountant.role = QStringLiteral("CONTADOR");
    QTest::newRow("administrator") << std::optional(admin) << false;
    QTest::newRow("the cashier who sold") << std::optional(cashier) << false;
    QTest::newRow("Contador") << std::optional(accountant) << true;
}

void SalesAnalyticsTest::annulledSalesNetToZero()
{
    QFETCH(std::optional<User>, viewer);
    QFETCH(bool, fiscalReports);
    FixedClock clock(DateTime::fromLocal(2025, 3, 15, 23));
    Product product = initProduct();
    product.name = QStringLiteral("Yerba");
    product.barcode = QStringLiteral("1");
    product.companyId = QStringLiteral("c");
    product.costPrice = 33.3;
    store(product);
    const Sale fiscal = store(soldBySeller(DateTime::fromLocal(2025, 3, 3, 22, 30), true));
    // The note falls on the next day, so each of the two days has revenue although the period nets
    // to zero. The internal sale below is annulled on its own day.
    store(creditNoteOf(fiscal, DateTime::fromLocal(2025, 3, 4, 9)));
    const Sale internal = store(soldBySeller(DateTime::fromLocal(2025, 3, 5, 11), false));
    store(creditNoteOf(internal, DateTime::fromLocal(2025, 3, 5, 12)));
    Sale deleted = soldBySeller(DateTime::fromLocal(2025, 3, 6, 10), true);
    // Lies inside the period, so it would raise the count of four if deleted sales were read.
    deleted.isDeleted = true;
    store(deleted);
    StockMovement lowerCase = initStockMovement();
    lowerCase.date = DateTime::fromLocal(2025, 3, 6);
    // The small letter keeps this from counting as shrinkage, which must stay 0 below.
    lowerCase.description = QStringLiteral("merma: vencido");
    lowerCase.productId = 1;
    lowerCase.quantityChange = -4;
    store(lowerCase);

    const SalesAnalytics a = ReportService(db()).computeSalesAnalytics(
        customReportPeriod(QDate(2025, 3, 1), QDate(2025, 3, 6)), viewer, fiscalReports);
    QCOMPARE(a.salesCount, 4);
    for (double amount : {a.revenue, a.cogs, a.netProfit, a.netBase, a.netVat, a.exemptTotal, a.fiscalNetVat,
                          a.internalNetVat, a.shrinkage})
        QCOMPARE(amount, 0.0);
    // Two sales of 269.5 and two notes of the same size: the gross figures keep both sides at 539
    // while the net ones are zero.
    QCOMPARE(a.grossInvoiced, 2 * fiscal.total);
    QCOMPARE(a.creditNotesTotal, 2 * fiscal.total);
    QCOMPARE(a.fiscalGrossVat, 29.4);
    QCOMPARE(a.internalCreditNotesVat, 29.4);
    for (const ProductRankingRow &row : a.productRows) {
        QCOMPARE(row.revenue, 0.0);
        QCOMPARE(row.qty, 0.0);
    }
    for (const VatRateRow &row : a.vatRateRows) {
        QCOMPARE(row.netBase, 0.0);
        QCOMPARE(row.netVat, 0.0);
    }
    // All four vouchers carry client 7, so they make one row, and the notes raise its count.
    QCOMPARE(a.clientRows.size(), 1);
    QCOMPARE(a.clientRows[0].count, 4);
    for (const auto &[day, revenue] : a.dailyRevenue)
        QVERIFY(revenue == 0.0 || day == DateTime::fromLocal(2025, 3, 3) || day == DateTime::fromLocal(2025, 3, 4));
    // Sold at 22:30 local time. In UTC that is 01:30 of the next day, so this also checks that
    // hours are local.
    QCOMPARE(a.hourlyRevenue[22].second, fiscal.total);
    // Days are listed newest first, so the last entry is the oldest day.
    QCOMPARE(a.dailyRevenue.last(), (std::pair{DateTime::fromLocal(2025, 3, 3), fiscal.total}));
    // Gives -1 for a kind that is not listed, which tells it apart from one listed with no
    // vouchers.
    const auto count = [&](const char *kind) {
        for (const auto &[key, n] : a.voucherCounts)
            if (key == QString::fromUtf8(kind))
                return n;
        return -1;
    };
    QCOMPARE(count("Factura B"), 1);
    QCOMPARE(count("Nota de Crédito B"), 1);
    QCOMPARE(count("Comprobante X"), 1);
    QCOMPARE(count("Nota de Crédito X"), 1);
}

void SalesAnalyticsTest::unreadableLinesLeaveNoGrowthAndFailTheirOwnPeriod()
{
    FixedClock clock(DateTime::fromLocal(2025, 3, 15, 23));
    const Sale current = store(soldBySeller(DateTime::fromLocal(2025, 3, 3, 10), true));
    // The window before 1 to 15 March runs from 14 to 28 February, so this sale is the one growth
    // is measured against. It equals the current one, hence the growth of 0.
    const Sale previous = store(soldBySeller(DateTime::fromLocal(2025, 2, 20, 10), true));
    ReportService service(db());
    const ReportPeriod month; // this month
    const SalesAnalytics readable = service.computeSalesAnalytics(month, std::nullopt, false);
    QVERIFY(readable.growth.has_value());
    QCOMPARE(readable.growth->revenueGrowth, 0.0);

    // Lines that SQLite cannot read, in the previous period only.
    db().write([&](WriteTxn &) {
        // Written as plain SQL, because store() writes the lines from a Sale and could not leave
        // such a torn text in the column.
        StatementHandle damage =
            db().statement(QStringLiteral("UPDATE \"Sale\" SET items = '[{' WHERE id = ?1"));
        damage->bindInt(1, previous.id);
        damage->step();
    });
    const SalesAnalytics a = service.computeSalesAnalytics(month, std::nullopt, false);
    // Damage in the previous period costs the growth and nothing else: the figures of the period
    // itself stay as they were.
    QVERIFY(!a.growth);
    QCOMPARE(a.salesCount, 1);
    QCOMPARE(a.revenue, current.total);
    QCOMPARE(a.productRows.size(), readable.productRows.size());
    QCOMPARE(a.cogs, readable.cogs);
    QCOMPARE(a.netVat, readable.netVat);

    // Unreadable lines in the period itself fail the computation, naming the sale.
    db().write([&](WriteTxn &) {
        StatementHandle damage =
            db().statement(QStringLiteral("UPDATE \"Sale\" SET items = '[{' WHERE id = ?1"));
        damage->bindInt(1, current.id);
        damage->step();
    });
    // Reaching QFAIL means that no error was thrown. The message has to name the sale, so that it
    // can be found among many.
    try {
        service.computeSalesAnalytics(month, std::nullopt, false);
        QFAIL("computed over unreadable lines");
    } catch (const DatabaseError &error) {
        QCOMPARE(error.message(), QStringLiteral("Las líneas de la venta #%1 no se pueden leer.").arg(current.id));
    }
}

void SalesAnalyticsTest::linesPastTheThousandthCount()
{
    FixedClock clock(DateTime::fromLocal(2025, 3, 15, 23));
    QList<qint64> ids;
    for (double cost : {0.5, 4.0}) {
        Product product = initProduct();
        product.name = QStringLiteral("Producto");
        product.barcode = QString::number(cost);
        product.companyId = QStringLiteral("c");
        product.costPrice = cost;
        ids.append(store(product).id);
    }
    // A thousand lines of the first product, then one of the second past them.
    const auto longSale = [&](const DateTime &at) {
        Sale s = soldBySeller(at, true);
        s.items.clear();
        for (int i = 0; i < 1000; ++i)
            s.items.append(line(ids[0], 1, 1, 21, 0.83, 0.17));
        // The only line at 10.5 % and the only one of the second product, so both of their rows
        // are missing if reading stops at a thousand lines.
        s.items.append(line(ids[1], 3, 30, 10.5, 27.15, 2.85));
        s.total = 1030;
        return s;
    };
    // The window before March runs from 29 January to 28 February, which takes in this sale.
    store(longSale(DateTime::fromLocal(2025, 2, 10, 10)));
    store(longSale(DateTime::fromLocal(2025, 3, 10, 10)));

    const SalesAnalytics a = ReportService(db()).computeSalesAnalytics(
        ReportWindow{DateTime::fromLocal(2025, 3, 1), DateTime::fromLocal(2025, 4, 1).addMicroseconds(-1)},
        std::nullopt);
    QCOMPARE(a.productRows.size(), 2);
    QCOMPARE(a.productRows[1].productId, ids[1]);
    QCOMPARE(a.productRows[1].qty, 3.0);
    QCOMPARE(a.productRows[1].revenue, 30.0);
    // 500 for the thousand lines and 12 for the last one; without that line the cost would be 500.
    QCOMPARE(a.cogs, 1000 * 0.5 + 3 * 4.0);
    // Rates come highest first, so 10.5 stands after 21.
    QCOMPARE(a.vatRateRows.last().rate, 10.5);
    QCOMPARE(a.vatRateRows.last().grossVat, 2.85);
    // The previous period's sale is the same: its last line's cost counts there too.
    QVERIFY(a.growth.has_value());
    QCOMPARE(a.growth->revenueGrowth, 0.0);
    // If the last line's cost were missed in the previous period alone, its profit would be 530
    // against 518 now, and the growth would not be 0.
    QCOMPARE(a.growth->profitGrowth, 0.0);
}

void SalesAnalyticsTest::holderFollowsPeriodUserAndSales()
{
    FixedClock clock(DateTime::fromLocal(2025, 3, 15, 23));
    ReportService service(db());
    ReportPeriodState period;
    CurrentUserState user;
    // Declared after the service and the two states it follows, so it is destroyed before them.
    SalesAnalyticsState analytics(service, period, user, [](const QString &) { return false; });
    QCOMPARE(analytics.value().salesCount, 0);
    store(soldBySeller(DateTime::fromLocal(2025, 3, 14, 10), true));
    QCOMPARE(analytics.value().salesCount, 0); // held until told
    // Stands for the signal that sales have changed; the holder computes anew because of it and
    // not because of store().
    Q_EMIT SalesChanges::instance().changed();
    QCOMPARE(analytics.value().salesCount, 1);
    User other = initUser();
    other.id = 5;
    other.role = QStringLiteral("CAJERO");
    // Cashier 5 sees own sales and those without a seller, and this sale belongs to seller 2.
    user.set(other);
    QCOMPARE(analytics.value().salesCount, 0);
    period.set(customReportPeriod(QDate(2025, 3, 1), QDate(2025, 3, 13)));
    // Without a user nothing is filtered by seller, so the count of 0 that follows is due to the
    // period, which ends on the 13th.
    user.set(std::nullopt);
    QCOMPARE(analytics.value().salesCount, 0);
    period.set(customReportPeriod(QDate(2025, 3, 14), QDate(2025, 3, 14)));
    QCOMPARE(analytics.value().salesCount, 1);
}

void SalesAnalyticsTest::steppedHolderComputesTheNewestRequest()
{
    // The computation runs on the event loop, never inside load(); another period picked meanwhile
    // drops it, and only the newest request reports.
    FixedClock clock(DateTime::fromLocal(2025, 3, 15, 23));
    store(soldBySeller(DateTime::fromLocal(2025, 3, 14, 10), true));
    // Two sales on the 10th against one on the 14th, so the count tells which request was
    // answered.
    for (int hour : {9, 11})
        store(soldBySeller(DateTime::fromLocal(2025, 3, 10, hour), false));
    ReportService service(db());
    ReportPeriodState period;
    period.set(customReportPeriod(QDate(2025, 3, 14), QDate(2025, 3, 14)));
    CurrentUserState user;
    SalesAnalyticsState analytics(service, period, user, [](const QString &) { return false; });
    QSignalSpy ready(&analytics, &SalesAnalyticsState::ready);
    analytics.load();
    // Right after load() nothing can be held yet, since the work waits for the event loop.
    QVERIFY(analytics.isLoading() && !analytics.held());
    // Changing the period ends the pending computation without starting another, so load() has to
    // be called again.
    period.set(customReportPeriod(QDate(2025, 3, 10), QDate(2025, 3, 10)));
    QVERIFY(!analytics.isLoading());
    analytics.load();
    // Runs the event loop until the signal arrives, which is also what lets the computation go on.
    QVERIFY(ready.wait());
    QCOMPARE(analytics.held()->salesCount, 2);
    // Gives a late report of the dropped request time to arrive, so the count of 1 means
    // something.
    QTest::qWait(50);
    QCOMPARE(ready.count(), 1);
}

void SalesAnalyticsTest::periodStreamReadsIndexesAndSortsNothing_data()
{
    QTest::addColumn<PeriodColumns>("columns");
    QTest::newRow("everything") << PeriodColumns::everything;
    QTest::newRow("takings") << PeriodColumns::takings;
}

void SalesAnalyticsTest::periodStreamReadsIndexesAndSortsNothing()
{
    // A sale column left out of the covering index would make SQLite read every sale's row,
    // items and all; the lines are read along their key by date; a sort would hold the whole
    // period.
    QFETCH(PeriodColumns, columns);
    // Joined into one text, so that each check can look for its phrase in any step of the plan and
    // a failure prints the whole plan.
    const QString plan = periodSalesQueryPlan(db(), columns).join(QLatin1Char('\n'));
    QVERIFY2(plan.contains(QStringLiteral("USING COVERING INDEX SalePeriodColumns")),
             qPrintable(plan));
    // Compared with SQLite's own wording of the plan, so renaming the table or its key column
    // means changing this text too.
    QVERIFY2(plan.contains(QStringLiteral(
                 "SEARCH SaleLineFigures USING PRIMARY KEY (saleDate>? AND saleDate<?)")),
             qPrintable(plan));
    // SQLite names a temporary B-tree in its plan when it has to sort or group rows that do not
    // arrive in the order needed.
    QVERIFY2(!plan.contains(QStringLiteral("TEMP B-TREE")), qPrintable(plan));
}

// No widgets are used here, so a QCoreApplication is enough; its event loop drives the stepped
// holder.
QTEST_GUILESS_MAIN(SalesAnalyticsTest)
#include "tst_sales_analytics.moc"
