/*
 * Turns the event stream of a period's sales into the figures of the reports. The start of a sale
 * counts it and picks its payment method, kind and client; its lines feed the VAT buckets and the
 * products; its end books the takings and cost under the entries picked at the start. Members
 * carry the current sale from one event to the next, so the events must come in that order. fill
 * runs after the stream, when it sorts the groups and turns cents into amounts.
 */
#include "PeriodGrouping.h"

#include "data/storage/DatabaseError.h"

#include <QMap>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// A whole of zero or less gives 0, so a period that credited more than it sold shows no percentage
// instead of one with a misleading sign.
double percentOf(double part, double whole)
{
    return whole > 0 ? part / whole * 100 : 0;
}

// Adds to the key's figure, or lists the key last.
template<typename K, typename V>
void addTo(OrderedFigures<K, V> &figures, const K &key, V amount)
{
    // A linear search keeps the list's order: keys already in the analytics stay in their places
    // and new ones follow as they come.
    for (auto &entry : figures) {
        if (entry.first == key) {
            entry.second += amount;
            return;
        }
    }
    figures.append({key, amount});
}

// The start of a local day counted from 1970-01-01.
DateTime localDay(qint64 daysSince1970)
{
    // Goes by calendar date instead of adding days of 24 hours, which would miss local midnight
    // after a clock change.
    const QDate day = QDate(1970, 1, 1).addDays(daysSince1970);
    return DateTime::fromLocal(day.year(), day.month(), day.day());
}

// The receipt kind's name: "Comprobante X" or "Nota de Crédito X" for an internal receipt;
// for a fiscal one "Factura " and the letter ("B" when absent), or "Nota de Crédito " and the
// letter without its "NC-" and "NC".
QString kindName(bool fiscal, bool creditNote, const QByteArray &letter)
{
    if (!fiscal)
        return creditNote ? QStringLiteral("Nota de Crédito X") : QStringLiteral("Comprobante X");
    // Only a null letter becomes "B"; an empty one stays empty.
    QString name = letter.isNull() ? QStringLiteral("B") : QString::fromUtf8(letter);
    if (!creditNote)
        return QStringLiteral("Factura ") + name;
    // The longer prefix must go first: "NC-B" becomes "B", whereas removing "NC" first would leave
    // "-B".
    return QStringLiteral("Nota de Crédito ")
           + name.remove(QStringLiteral("NC-")).remove(QStringLiteral("NC"));
}

} // namespace

PeriodGrouping::PeriodGrouping(SoldProducts &products) : m_products(products)
{
}

void PeriodGrouping::add(const PeriodSalesStream &stream, PeriodSalesStream::Event event)
{
    switch (event) {
    case PeriodSalesStream::Event::saleStart:
        startSale(stream);
        break;
    case PeriodSalesStream::Event::line:
        addLine(stream);
        break;
    case PeriodSalesStream::Event::saleEnd:
        endSale(stream.sale());
        break;
    case PeriodSalesStream::Event::done:
        break;
    }
}

void PeriodGrouping::startSale(const PeriodSalesStream &stream)
{
    const PeriodSale &sale = stream.sale();
    // The throw comes before any counter moves, so the refused sale adds to no figure.
    if (sale.unreadableLines)
        throw DatabaseError(
            QStringLiteral("Las líneas de la venta #%1 no se pueden leer.").arg(sale.id));
    ++m_salesCount;
    // A ticket is a sale the customer keeps: neither a credit note nor a sale annulled whole.
    if (!sale.creditNote && !sale.fullyReturned)
        ++m_ticketCount;
    // Method and client are kept as indices, not pointers, because their lists may still grow and
    // move their entries.
    m_method = methodIndex(stream.paymentMethod());
    // kindIndex may append the counter it returns the index of; the subscript is applied only
    // after that.
    ++m_kindCounts[kindIndex(stream)];
    m_client = clientIndex(stream);
    m_saleCost = 0;
    m_saleHasLines = false;

    // The sale's own VAT figures: stored ones in whole cents when it has both its net and VAT
    // amounts, else the 1.21 split of its total.
    const double absolute = std::abs(sale.total);
    m_saleBase = Money();
    m_saleVat = Money();
    qint64 exempt = 0;
    if (sale.netAmount && sale.vatAmount) {
        m_saleBase.cents = reportCents(std::abs(*sale.netAmount));
        m_saleVat.cents = reportCents(std::abs(*sale.vatAmount));
        exempt = reportCents(std::abs(sale.exemptAmount.value_or(0)));
    } else {
        // A total of 121 gives a base of 100 and a VAT of 21. Taking the VAT as the remainder
        // makes the two add up to the total again.
        m_saleBase.derived = absolute / 1.21;
        m_saleVat.derived = absolute - absolute / 1.21;
    }
    // The amounts above have lost their signs, so creditNote alone picks the side. Notes are
    // summed as positive figures and subtracted in fill; only the exempt amount is kept as one net
    // sum.
    if (sale.creditNote) {
        m_notesTotalCents += reportCents(absolute);
        m_notesBase.add(m_saleBase);
        (sale.fiscal ? m_fiscalNotesVat : m_internalNotesVat).add(m_saleVat);
        m_exemptCents -= exempt;
    } else {
        m_grossInvoicedCents += reportCents(absolute);
        m_grossBase.add(m_saleBase);
        (sale.fiscal ? m_fiscalVat : m_internalVat).add(m_saleVat);
        m_exemptCents += exempt;
    }
    // Left out of revenue and of product costs; fill takes it off the net profit alone.
    m_extraCents += sale.extraCents;
}

void PeriodGrouping::addLine(const PeriodSalesStream &stream)
{
    const PeriodSale &sale = stream.sale();
    const PeriodLine &line = stream.line();
    m_saleHasLines = true;
    // VAT by rate: the line's stored net and VAT in whole cents, else derived from its rate.
    VatBucket &rate = bucket(line.vatRate);
    Money base, vat;
    double baseValue = 0;
    // An absent net amount does not equal 0.0, so such a line skips this branch and has its base
    // derived below.
    if (line.vatRate == 0 && line.netAmount == 0.0) {
        // An exempt line's base is what it was paid; earlier sales stored it as 0.
        base.cents = std::abs(line.paidCents);
        baseValue = base.cents / 100.0;
    } else if (line.netAmount) {
        baseValue = std::abs(*line.netAmount);
        base.cents = reportCents(baseValue);
    } else {
        // The rate is a percentage: a subtotal of 242 at 21 is divided by 1.21 and gives a base of
        // 200.
        baseValue = std::abs(line.subtotal / (1 + line.vatRate / 100));
        base.derived = baseValue;
    }
    // Decided apart from the base, so a line can have a stored base and a derived VAT: subtotal
    // 242 with a stored net of 200 gives 42.
    if (line.vatAmount)
        vat.cents = reportCents(std::abs(*line.vatAmount));
    else
        vat.derived = std::abs(std::abs(line.subtotal) - baseValue);
    (sale.creditNote ? rate.notesBase : rate.grossBase).add(base);
    (sale.creditNote ? rate.notesVat : rate.grossVat).add(vat);

    // A line without a product has counted for VAT by now, but enters neither the product ranking
    // nor the sale's cost.
    if (!line.productId)
        return;
    const qint64 id = *line.productId;
    const auto found = m_productIndex.constFind(id);
    int index = 0;
    if (found != m_productIndex.cend()) {
        index = *found;
    } else {
        index = int(m_productList.size());
        m_productIndex.insert(id, index);
        // Named as its first line sold it ("Producto #" and its id when that line has none).
        const QByteArrayView name = stream.productName();
        // The entry's address is kept and read again in fill, so it must stay in place until then.
        const SoldProduct &sold = m_products.of(id);
        m_productList.append({id, &sold, sold.cost, 0, 0, sale.ordinal, line.key,
                              name.isNull() ? QStringLiteral("Producto #") + QString::number(id)
                                            : QString::fromUtf8(name)});
    }
    Product &product = m_productList[index];
    const double quantity = line.keptQuantity();
    product.quantity += quantity;
    product.cents += line.keptCents();
    // The days' cost grows line by line here, while fill multiplies each product's cost once by
    // its summed quantity.
    m_saleCost += product.cost * quantity;
}

void PeriodGrouping::endSale(const PeriodSale &sale)
{
    const qint64 takings = sale.takingsCents();
    m_revenueCents += takings;
    // What vouchers paid shows as "Vale": the drawer never saw it under the sale's method.
    const qint64 byVoucher = sale.voucherTakingsCents();
    // Takings of 10000 cents with 3000 by voucher leave 7000 under the sale's method and put 3000
    // under "Vale". The two parts always add up to the takings, so the methods together match the
    // revenue.
    m_methods[m_method].second += takings - byVoucher;
    // The test keeps "Vale" from being added to the methods by a sale that used no voucher.
    // methodIndex may grow the list here, which the index m_method survives.
    if (byVoucher != 0)
        m_methods[methodIndex("Vale")].second += byVoucher;
    // The sales come by date: most fall on the day of the one before.
    if (!m_day || m_dayKey != sale.localDay) {
        // Adding a day can move the hash's entries, so the pointer is taken anew whenever the day
        // changes. The null test above is needed as well, because the initial key 0 is itself a
        // valid day, 1970-01-01.
        m_day = &m_days[sale.localDay];
        m_dayKey = sale.localDay;
    }
    m_day->cents += takings;
    m_day->cost += m_saleCost;
    // The hour indexes a fixed array and must lie in 0 to 23.
    m_hourCents[sale.hour] += takings;
    // Index 0 is Monday: day 0 gives 10 % 7 = 3, a Thursday. Adding 10 instead of 3 keeps days
    // before 1970 in range, since % can give down to -6: day -1 gives 9 % 7 = 2, a Wednesday.
    m_weekdayCents[(sale.localDay % 7 + 10) % 7] += takings; // 1970-01-01 was a Thursday
    Client &client = m_clients[m_client];
    client.count += 1;
    client.cents += takings;
    // With no lines to tell the rates, the sale's own base and VAT from startSale go to the 21
    // bucket, so the rows by rate still include it.
    if (!m_saleHasLines) {
        VatBucket &general = bucket(21);
        (sale.creditNote ? general.notesBase : general.grossBase).add(m_saleBase);
        (sale.creditNote ? general.notesVat : general.grossVat).add(m_saleVat);
    }
}

// Matches the stored bytes exactly, so names that differ in case are separate methods. New ones go
// last, which keeps earlier indices valid.
int PeriodGrouping::methodIndex(QByteArrayView method)
{
    for (int i = 0; i < m_methods.size(); ++i) {
        if (m_methods[i].first == method)
            return i;
    }
    m_methods.append({method.toByteArray(), 0});
    return int(m_methods.size()) - 1;
}

// m_kinds remembers which raw combination of flags and letter leads to which name, so the name is
// built only for a new combination. Several combinations can share one counter: a fiscal sale
// without a letter and one with "B" are both "Factura B".
int PeriodGrouping::kindIndex(const PeriodSalesStream &stream)
{
    const PeriodSale &sale = stream.sale();
    // The letter is ignored for internal receipts, whose names do not use it.
    const QByteArrayView letter = sale.fiscal ? stream.invoiceLetter() : QByteArrayView();
    for (const Kind &kind : std::as_const(m_kinds)) {
        // Null and empty letters compare equal, yet kindName names them differently, so nullness
        // is compared as well.
        if (kind.fiscal == sale.fiscal && kind.creditNote == sale.creditNote
            && kind.letter.isNull() == letter.isNull() && kind.letter == letter)
            return kind.index;
    }
    Kind kind{sale.fiscal, sale.creditNote, letter.isNull() ? QByteArray() : letter.toByteArray(),
              0};
    const QString name = kindName(kind.fiscal, kind.creditNote, kind.letter);
    kind.index = int(m_kindNames.indexOf(name));
    if (kind.index < 0) {
        kind.index = int(m_kindNames.size());
        m_kindNames.append(name);
        m_kindCounts.append(0);
    }
    m_kinds.append(kind);
    return kind.index;
}

// A client with an id is found by it and keeps the name of the sale that first brought it, even if
// later sales store another. Names are looked up in a separate index, so a sale without id never
// joins the row of a client with one, even under the same name.
int PeriodGrouping::clientIndex(const PeriodSalesStream &stream)
{
    const PeriodSale &sale = stream.sale();
    // The stored name is read only for a client met first or one without id.
    const auto newClient = [&](QByteArrayView stored) {
        const QString name = stored.isNull() ? QStringLiteral("Consumidor Final")
                                             : QString::fromUtf8(stored);
        m_clients.append({name, 0, 0});
        return int(m_clients.size()) - 1;
    };
    if (sale.clientId) {
        const auto found = m_clientById.constFind(*sale.clientId);
        if (found != m_clientById.cend())
            return *found;
        const int index = newClient(stream.clientName());
        m_clientById.insert(*sale.clientId, index);
        return index;
    }
    // Without a client id the key is the name, "Consumidor Final" when absent.
    const QByteArrayView stored = stream.clientName();
    const QByteArrayView name = stored.isNull() ? QByteArrayView("Consumidor Final") : stored;
    // The lookup key borrows the view's bytes without copying them. The key inserted below gets
    // its own copy, because it must outlast the view.
    auto found = m_clientByName.find(QByteArray::fromRawData(name.data(), name.size()));
    if (found == m_clientByName.end())
        found = m_clientByName.insert(name.toByteArray(), newClient(stored));
    return *found;
}

// Rates are compared exactly as stored. The reference returned is valid only until another bucket
// is appended, so callers must finish with it before asking for a new rate.
PeriodGrouping::VatBucket &PeriodGrouping::bucket(double rate)
{
    for (VatBucket &existing : m_buckets) {
        if (existing.rate == rate)
            return existing;
    }
    m_buckets.append({rate, {}, {}, {}, {}});
    return m_buckets.last();
}

// Expects analytics not filled before: costs and missing-cost counts are added to what is there,
// and row positions follow from the list sizes. The hour and weekday lists must already have their
// 24 and 7 entries.
void PeriodGrouping::fill(SalesAnalytics &a) const
{
    a.salesCount = m_salesCount;
    a.ticketCount = m_ticketCount;
    a.revenue = m_revenueCents / 100.0;
    for (const auto &[method, cents] : m_methods)
        addTo(a.paymentMethodTotals, QString::fromUtf8(method), cents / 100.0);
    for (int i = 0; i < m_kindNames.size(); ++i)
        addTo(a.voucherCounts, m_kindNames[i], m_kindCounts[i]);

    QList<qint64> days = m_days.keys();
    // The newest day comes first, and days without sales get no entry.
    std::sort(days.begin(), days.end(), std::greater<>());
    for (qint64 key : days) {
        const Day &day = m_days[key];
        const DateTime at = localDay(key);
        a.dailyRevenue.append({at, day.cents / 100.0});
        a.dailyCost.append({at, day.cost});
        a.dailyProfit.append({at, day.cents / 100.0 - day.cost});
    }
    for (int hour = 0; hour < 24; ++hour)
        a.hourlyRevenue[hour].second = m_hourCents[hour] / 100.0;
    for (int weekday = 0; weekday < 7; ++weekday)
        a.weekdayRevenue[weekday].second = m_weekdayCents[weekday] / 100.0;

    // Products and categories by what they took in, ties in the order first met. A product's
    // cost is its cost price times its quantities' sum, so a sale and its note cancel exactly.
    struct Ranked
    {
        const Product *product;
        double cost;
    };
    QList<Ranked> ranked;
    ranked.reserve(m_productList.size());
    for (const Product &product : m_productList)
        ranked.append({&product, product.cost * product.quantity});
    const auto firstMet = [](const Product &x, const Product &y) {
        // Products first met in the same sale share its ordinal, so the line key decides between
        // them.
        return x.firstOrdinal != y.firstOrdinal ? x.firstOrdinal < y.firstOrdinal
                                                : x.firstKey < y.firstKey;
    };
    std::sort(ranked.begin(), ranked.end(), [&](const Ranked &x, const Ranked &y) {
        // Compared in whole cents, so equal takings are true ties, undisturbed by rounding.
        return x.product->cents != y.product->cents ? x.product->cents > y.product->cents
                                                    : firstMet(*x.product, *y.product);
    });
    struct Category
    {
        CategoryProfitRow row;
        qint64 cents = 0;
        const Product *first = nullptr;
    };
    QList<Category> categories;
    QHash<QString, int> categoryIndex;
    for (const Ranked &entry : std::as_const(ranked)) {
        const Product &product = *entry.product;
        const SoldProduct &sold = *product.sold;
        ProductRankingRow row;
        row.position = int(a.productRows.size()) + 1;
        row.productId = product.id;
        row.name = product.name;
        row.qty = product.quantity;
        row.revenue = product.cents / 100.0;
        // Revenue 1000 with cost 600 gives a profit of 400 and a margin of 40. A product without a
        // cost price shows its whole revenue as profit, which hasCost lets the reader tell.
        row.profit = row.revenue - entry.cost;
        row.margin = percentOf(row.profit, row.revenue);
        row.hasCost = sold.cost > 0;
        a.productsWithoutCost += row.hasCost ? 0 : 1;
        a.cogs += entry.cost;
        a.productRows.append(row);

        auto found = categoryIndex.find(sold.category);
        if (found == categoryIndex.end()) {
            found = categoryIndex.insert(sold.category, int(categories.size()));
            categories.append({CategoryProfitRow{sold.category, 0, 0, 0, 0, 0}, 0, &product});
        }
        Category &category = categories[*found];
        category.row.qty += product.quantity;
        category.cents += product.cents;
        category.row.cost += entry.cost;
        // Products arrive here ranked by takings, not by when they were met, so the category's
        // earliest one has to be searched for to settle ties.
        if (firstMet(product, *category.first))
            category.first = &product;
    }
    std::sort(categories.begin(), categories.end(), [&](const Category &x, const Category &y) {
        return x.cents != y.cents ? x.cents > y.cents : firstMet(*x.first, *y.first);
    });
    // Revenue, profit and margin wait until all the category's products are in, so that cents are
    // divided only once.
    for (Category &category : categories) {
        category.row.revenue = category.cents / 100.0;
        category.row.profit = category.row.revenue - category.row.cost;
        category.row.margin = percentOf(category.row.profit, category.row.revenue);
        a.categoryRows.append(category.row);
    }

    // Clients by their total, ties in the order first met.
    QList<int> clients(m_clients.size());
    std::iota(clients.begin(), clients.end(), 0);
    // The indices start in the order the clients were first met, and a stable sort keeps that
    // order among equal totals.
    std::stable_sort(clients.begin(), clients.end(),
                     [&](int x, int y) { return m_clients[x].cents > m_clients[y].cents; });
    for (int index : std::as_const(clients)) {
        const Client &client = m_clients[index];
        a.clientRows.append(
            {int(a.clientRows.size()) + 1, client.name, client.count, client.cents / 100.0});
    }

    a.grossInvoiced = m_grossInvoicedCents / 100.0;
    a.creditNotesTotal = m_notesTotalCents / 100.0;
    a.grossBase = m_grossBase.value();
    a.creditNotesBase = m_notesBase.value();
    // Cents are subtracted before the division, which keeps stored amounts exact: 30 less 10 cents
    // gives 0.2, while 0.3 - 0.1 in doubles falls just short of it.
    a.netBase = (m_grossBase.cents - m_notesBase.cents) / 100.0
                + (m_grossBase.derived - m_notesBase.derived);
    a.fiscalGrossVat = m_fiscalVat.value();
    a.fiscalCreditNotesVat = m_fiscalNotesVat.value();
    a.internalGrossVat = m_internalVat.value();
    a.internalCreditNotesVat = m_internalNotesVat.value();
    a.grossVat = (m_fiscalVat.cents + m_internalVat.cents) / 100.0 + m_fiscalVat.derived
                 + m_internalVat.derived;
    a.creditNotesVat = (m_fiscalNotesVat.cents + m_internalNotesVat.cents) / 100.0
                       + m_fiscalNotesVat.derived + m_internalNotesVat.derived;
    a.netVat = a.grossVat - a.creditNotesVat;
    a.fiscalNetVat = a.fiscalGrossVat - a.fiscalCreditNotesVat;
    a.internalNetVat = a.internalGrossVat - a.internalCreditNotesVat;
    a.exemptTotal = m_exemptCents / 100.0;

    QList<VatBucket> buckets = m_buckets;
    // Highest rate first, sorted in a copy because fill leaves the grouping unchanged.
    std::sort(buckets.begin(), buckets.end(),
              [](const VatBucket &x, const VatBucket &y) { return x.rate > y.rate; });
    for (const VatBucket &b : std::as_const(buckets)) {
        VatRateRow row;
        row.rate = b.rate;
        row.grossBase = b.grossBase.value();
        row.creditNotesBase = b.notesBase.value();
        row.netBase = (b.grossBase.cents - b.notesBase.cents) / 100.0
                      + (b.grossBase.derived - b.notesBase.derived);
        row.grossVat = b.grossVat.value();
        row.creditNotesVat = b.notesVat.value();
        row.netVat = (b.grossVat.cents - b.notesVat.cents) / 100.0
                     + (b.grossVat.derived - b.notesVat.derived);
        row.label = vatRateLabel(row.rate);
        a.vatRateRows.append(row);
    }

    const double extra = m_extraCents / 100.0;
    // The revenue covers every sale read, credit notes included, but is divided by the tickets
    // alone: 900 over 3 tickets gives 300.
    a.ticketAverage = a.ticketCount > 0 ? a.revenue / a.ticketCount : 0;
    // Margin is measured against revenue and markup against cost: revenue 1000 with cost 600 gives
    // 40 and about 66.7.
    a.marginPercent = percentOf(a.revenue - a.cogs, a.revenue);
    a.markupPercent = percentOf(a.revenue - a.cogs, a.cogs);
    a.netProfit = a.revenue - a.cogs - extra; // shrinkage is taken off by the caller
}
