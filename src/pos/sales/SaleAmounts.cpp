/*
 * Turns cart lines into sale lines and divides a sale's total among them in whole cents, so that
 * net, VAT and exempt add up to the total. New lines start without net, VAT or discount;
 * splitSaleAmounts needs the sale's total and its full list of lines in place, and writes its
 * results into both. linePaid and saleVatBuckets read what the split left on the lines, so they
 * give final figures once it has run. A credit note takes the same path: negated lines first, then
 * the split over the note.
 */
#include "SaleAmounts.h"

#include "data/Money.h"

#include <QUuid>

#include <cmath>

namespace {

// The rounding must come before the cast, which truncates: 1.15 * 100 is 114.99999999999999 in a
// double and would become 114 cents instead of 115.
qint64 cents(double amount)
{
    return qint64(roundHalfAwayFromZero(amount * 100, 0));
}

double fromCents(qint64 value)
{
    return double(value) / 100;
}

double round2(double value)
{
    return roundHalfAwayFromZero(value, 2);
}

QString newSyncId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// An absent rate counts as 0, so the line is exempt. When this returns true the rate is present,
// which the callers rely on when they dereference it.
bool isTaxed(const SaleItem &item)
{
    return item.vatRate.value_or(0) > 0;
}

} // namespace

SaleItem toSaleItem(const CartLine &line)
{
    SaleItem item = initSaleItem();
    item.productId = line.product.id;
    item.productName = cartLineName(line);
    if (line.variant) {
        item.selectedVariantSku = line.variant->sku;
        item.selectedVariantName = line.variant->name;
    }
    item.unitPrice = line.unitPrice;
    item.quantity = line.quantity;
    item.subtotal = lineSubtotal(line);
    item.discountAmount = 0;
    item.isBonus = line.isBonus;
    item.promotionName = line.promotionName;
    // NaN is not copied, so it cannot spread from here into the line's net and VAT.
    if (!std::isnan(line.product.vatRate))
        item.vatRate = line.product.vatRate;
    item.netAmount = 0;
    item.vatAmount = 0;
    item.syncId = newSyncId();
    return item;
}

void splitSaleAmounts(Sale &sale)
{
    double subtotal = 0;
    qsizetype largest = -1;
    for (qsizetype i = 0; i < sale.items.size(); ++i) {
        const double lineSubtotal = sale.items[i].subtotal.value_or(0);
        subtotal += lineSubtotal;
        // The largest line is chosen by absolute subtotal, so that negative lines compare too. A
        // tie keeps the earlier line, and with no subtotal other than 0 the index stays -1.
        if (lineSubtotal != 0
            && (largest < 0 || std::fabs(lineSubtotal) > std::fabs(*sale.items[largest].subtotal)))
            largest = i;
    }
    const qint64 totalCents = cents(sale.total);
    // The discount has the sign of the lines: subtotals of -30 with a total of -27 give -3, which
    // takes the lines toward 0.
    const double discount = subtotal - fromCents(totalCents);

    QList<qint64> paid(sale.items.size(), 0);
    qint64 paidCents = 0;
    for (qsizetype i = 0; i < sale.items.size(); ++i) {
        const double lineSubtotal = sale.items[i].subtotal.value_or(0);
        if (lineSubtotal == 0)
            continue;
        // Three lines of 10.00 with a total of 20.00 have a discount of 10: each pays 6.67, so the
        // sum is 2001 cents against 2000.
        paid[i] = cents(lineSubtotal - discount * lineSubtotal / subtotal);
        paidCents += paid[i];
    }
    // The residue goes to one line before net and VAT are worked out, so they are split from the
    // final amount: in that example the first line drops from 667 to 666 cents.
    if (largest >= 0)
        paid[largest] += totalCents - paidCents;

    qint64 net = 0;
    qint64 vat = 0;
    // With no line to carry it, the whole total counts as exempt.
    qint64 exempt = largest < 0 ? totalCents : 0;
    for (qsizetype i = 0; i < sale.items.size(); ++i) {
        SaleItem &item = sale.items[i];
        // The discount is derived from the cents paid, so linePaid gives those same cents back.
        // The three lines above get 3.34, 3.33 and 3.33, which add up to 10.00.
        item.discountAmount = round2(item.subtotal.value_or(0) - fromCents(paid[i]));
        // An exempt line's base is what it was paid; only taxed lines make the sale's net.
        if (!isTaxed(item)) {
            exempt += paid[i];
            item.netAmount = fromCents(paid[i]);
            item.vatAmount = 0;
            continue;
        }
        const qint64 lineNet = cents(fromCents(paid[i]) / (1 + *item.vatRate / 100));
        // VAT is what the net leaves, not a rounding of its own, so the two always make up the
        // amount paid: 100.00 at 21 % gives 82.64 net and 17.36 VAT.
        const qint64 lineVat = paid[i] - lineNet;
        item.netAmount = fromCents(lineNet);
        item.vatAmount = fromCents(lineVat);
        net += lineNet;
        vat += lineVat;
    }
    sale.netAmount = fromCents(net);
    sale.vatAmount = fromCents(vat);
    sale.exemptAmount = fromCents(exempt);
    // A difference that rounds to 0 cents is floating-point noise from adding the subtotals, not a
    // discount.
    const qint64 discountCents = cents(discount);
    if (discountCents != 0)
        sale.totalDiscount = fromCents(discountCents);
    else
        sale.totalDiscount.reset();
}

double linePaid(const SaleItem &item)
{
    return round2(item.subtotal.value_or(0) - item.discountAmount.value_or(0));
}

QList<VatBucket> saleVatBuckets(const Sale &sale)
{
    QList<VatBucket> buckets;
    // The reference points into the list and may dangle after the next append, so it is used up
    // before the next call.
    const auto bucketOf = [&](double rate) -> VatBucket & {
        for (VatBucket &bucket : buckets) {
            if (bucket.rate == rate)
                return bucket;
        }
        buckets.append({rate, 0, 0});
        return buckets.last();
    };
    for (const SaleItem &item : sale.items) {
        if (item.subtotal.value_or(0) == 0)
            continue;
        VatBucket &bucket = bucketOf(isTaxed(item) ? *item.vatRate : 0);
        if (isTaxed(item)) {
            bucket.base = round2(bucket.base + std::fabs(item.netAmount.value_or(0)));
            bucket.vat = round2(bucket.vat + std::fabs(item.vatAmount.value_or(0)));
        } else {
            bucket.base = round2(bucket.base + std::fabs(linePaid(item)));
        }
    }
    return buckets;
}

void balanceSaleAmounts(Sale &sale)
{
    const double net = sale.netAmount.value_or(0);
    const double vat = sale.vatAmount.value_or(0);
    const double exempt = sale.exemptAmount.value_or(0);
    // A total of 100.00 with net 82.64, VAT 17.35 and no exempt gives 0.01 exempt. With net 82.65
    // and VAT 17.36 it would be -0.01, so exempt stays 0.
    const double balanced = round2(round2(sale.total - (net + vat + exempt)) + exempt);
    sale.exemptAmount = balanced < 0 ? exempt : balanced;
}

SaleItem negateSaleItem(const SaleItem &item, double quantity)
{
    SaleItem note = initSaleItem();
    note.productId = item.productId;
    note.productName = item.productName;
    note.selectedVariantSku = item.selectedVariantSku;
    note.selectedVariantName = item.selectedVariantName;
    note.unitPrice = item.unitPrice;
    note.vatRate = item.vatRate;
    const double sold = item.quantity.value_or(1);
    note.quantity = -quantity;
    // The credit is a share of what the line paid, not of its unit price: 3 units with a subtotal
    // of 30.00 and a discount of 3.00 paid 27.00, so 1 unit gives -9.00. A sold quantity of 0
    // gives 0 instead of a division by zero.
    note.subtotal = sold != 0 ? -round2(linePaid(item) * quantity / sold) : 0;
    note.syncId = newSyncId();
    return note;
}
