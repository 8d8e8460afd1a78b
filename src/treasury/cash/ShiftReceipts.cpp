/*
 * Gives a sale its receipt kind and builds the texts, the filter test and the counts of the
 * receipts list. classifyShiftReceipt alone decides the kind; the filter compares its key and the
 * counters tally it, so a change there moves both together. The functions keep no state and read
 * only what they are passed.
 */
#include "ShiftReceipts.h"

#include "app/TextFormat.h"

#include <cmath>

std::optional<ShiftReceiptKind> classifyShiftReceipt(const Sale &sale)
{
    // NaN compares false with 0, so without this test it would slip past the sign check and be
    // labelled by isFiscal.
    if (std::isnan(sale.total))
        return std::nullopt;
    // The sign comes before isFiscal: a fiscal sale of -100 is an annulment, while a total of 0
    // goes on to the fiscal test.
    if (sale.total < 0)
        return ShiftReceiptKind::Annulment;
    return sale.isFiscal ? ShiftReceiptKind::Invoice : ShiftReceiptKind::Internal;
}

QString shiftReceiptKey(ShiftReceiptKind kind)
{
    switch (kind) {
    case ShiftReceiptKind::Internal:
        return QStringLiteral("X");
    case ShiftReceiptKind::Invoice:
        return QStringLiteral("FISCAL");
    case ShiftReceiptKind::Annulment:
        return QStringLiteral("REFUND");
    }
    return {};
}

QString invoiceNumberLabel(const Sale &sale, const QString &prefix)
{
    const QString letter = sale.invoiceLetter.value_or(QString());
    return prefix + (letter.isEmpty() ? QStringLiteral("B") : letter) + QLatin1Char(' ')
        + receiptNumberText(sale.pointOfSale.value_or(1), sale.invoiceNumber.value_or(sale.id));
}

QString shiftReceiptBadge(const Sale &sale, ShiftReceiptKind kind)
{
    switch (kind) {
    case ShiftReceiptKind::Annulment:
        return QStringLiteral("ANULACIÓN / NC #") + QString::number(sale.id);
    case ShiftReceiptKind::Invoice:
        return invoiceNumberLabel(sale, QStringLiteral("FACTURA "));
    case ShiftReceiptKind::Internal:
        return QStringLiteral("COMPROBANTE X #") + QString::number(sale.id);
    }
    return {};
}

QString receiptClientName(const Sale &sale)
{
    const QString name = sale.clientName.value_or(QString());
    return name.isEmpty() ? QStringLiteral("Consumidor Final") : name;
}

QString productCountText(int lines)
{
    return QString::number(lines) + (lines == 1 ? QStringLiteral(" producto") : QStringLiteral(" productos"));
}

QString receiptQuantityText(double quantity)
{
    if (quantity == std::trunc(quantity))
        return QString::number(qint64(quantity));
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as 0.3.
    return QString::number(quantity, 'g', 15);
}

bool matchesShiftReceiptSearch(const Sale &sale, const QString &filter, const QString &searchText)
{
    const std::optional<ShiftReceiptKind> kind = classifyShiftReceipt(sale);
    if (filter != QLatin1String("TODOS") && (!kind || shiftReceiptKey(*kind) != filter))
        return false;
    const QString needle = searchText.trimmed().toLower();
    if (needle.isEmpty())
        return true;
    // Each field is searched on its own, so a match cannot span two of them; the id matches by
    // part too, "12" finding sale 112.
    const QString fields[] = {
        QString::number(sale.id),       sale.clientName.value_or(QString()), sale.clientDocument.value_or(QString()),
        sale.cae.value_or(QString()),   sale.paymentMethod,                  sale.invoiceLetter.value_or(QString()),
    };
    for (const QString &field : fields) {
        if (field.toLower().contains(needle))
            return true;
    }
    return false;
}

ShiftReceiptCounts countShiftReceipts(const QList<Sale> &sales)
{
    ShiftReceiptCounts counts;
    // This also counts the sales without a kind, so it can exceed the sum of the other three.
    counts.all = int(sales.size());
    for (const Sale &sale : sales) {
        const std::optional<ShiftReceiptKind> kind = classifyShiftReceipt(sale);
        // An empty optional equals no kind, and each comparison adds 0 or 1, so a sale raises at
        // most one of these counters.
        counts.internal += kind == ShiftReceiptKind::Internal;
        counts.invoices += kind == ShiftReceiptKind::Invoice;
        counts.annulments += kind == ShiftReceiptKind::Annulment;
    }
    return counts;
}

bool isOpenForAnnulment(const Sale &sale)
{
    return !sale.isCreditNote() && !sale.isReturned;
}
