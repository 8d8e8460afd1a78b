/*
 * Derives from a Sale what a receipts tab needs: its kind, the chips that count it, its search
 * text, heading, badge, signed amount and whether it can be annulled. The kind puts a sale in one
 * class, while the filters test the credit note and fiscal properties separately, so one sale can
 * count under several chips.
 */
#include "ClientReceipts.h"

#include "app/TextFormat.h"
#include "data/Money.h"

#include <cmath>

ClientReceiptKind clientReceiptKind(const Sale &sale)
{
    // Tested before the fiscal flag, so a fiscal credit note is not classed as an invoice nor a
    // non-fiscal one as an internal receipt.
    if (sale.isCreditNote())
        return ClientReceiptKind::CreditNote;
    return sale.isFiscal ? ClientReceiptKind::Invoice : ClientReceiptKind::InternalReceipt;
}

const QStringList &clientReceiptFilters()
{
    static const QStringList filters = {kAllReceipts, kInvoiceReceipts, kCreditNoteReceipts,
                                        kFiscalReceipts, kInternalReceipts};
    return filters;
}

bool matchesReceiptFilter(const Sale &sale, const QString &filter)
{
    // Wider than ClientReceiptKind::Invoice: internal receipts pass too, as only credit notes are
    // left out.
    if (filter == kInvoiceReceipts)
        return !sale.isCreditNote();
    if (filter == kCreditNoteReceipts)
        return sale.isCreditNote();
    if (filter == kFiscalReceipts)
        return sale.isFiscal;
    if (filter == kInternalReceipts)
        return !sale.isFiscal;
    return true;
}

QString receiptSearchKey(const Sale &sale)
{
    QStringList parts = {QString::number(sale.id)};
    if (sale.invoiceNumber)
        parts.append(QString::number(*sale.invoiceNumber));
    if (sale.cae)
        parts.append(sale.cae->toLower());
    parts.append(sale.paymentMethod.toLower());
    QStringList names;
    for (const SaleItem &item : sale.items)
        names.append(item.productName.value_or(QString()).toLower());
    parts.append(names.join(QLatin1Char(' ')));
    return parts.join(QLatin1Char('\n'));
}

QList<int> receiptFilterCounts(const QList<Sale> &sales)
{
    QList<int> counts(clientReceiptFilters().size(), 0);
    for (const Sale &sale : sales) {
        // A fiscal invoice adds 1, 1, 0, 1, 0 in chip order, so the counts can sum to more than
        // the number of sales.
        for (int i = 0; i < counts.size(); ++i)
            counts[i] += matchesReceiptFilter(sale, clientReceiptFilters().at(i)) ? 1 : 0;
    }
    return counts;
}

QString clientReceiptHeading(const Sale &sale)
{
    // The official number needs both the point of sale and the invoice number; when either is
    // missing, the sale id takes its place.
    const QString number = sale.pointOfSale && sale.invoiceNumber
                               ? QStringLiteral(" Nº ")
                                     + receiptNumberText(*sale.pointOfSale, *sale.invoiceNumber)
                               : QStringLiteral(" #") + QString::number(sale.id);
    switch (clientReceiptKind(sale)) {
    case ClientReceiptKind::CreditNote:
        return QStringLiteral("NOTA DE CRÉDITO ")
               + sale.invoiceLetter.value_or(QStringLiteral("NC-X")) + number;
    case ClientReceiptKind::InternalReceipt:
        // Uses the sale id even when the sale carries an invoice number.
        return QStringLiteral("COMPROBANTE X #") + QString::number(sale.id);
    case ClientReceiptKind::Invoice:
        break;
    }
    return QStringLiteral("FACTURA ") + sale.invoiceLetter.value_or(QStringLiteral("B")) + number;
}

QString clientReceiptBadge(const Sale &sale)
{
    if (!sale.isFiscal)
        return QStringLiteral("INTERNO");
    return sale.cae ? QStringLiteral("CAE AFIP") : QString();
}

QString clientReceiptAmount(const Sale &sale)
{
    // The absolute value keeps a single minus sign whether the total is stored as 12.50 or -12.50.
    if (sale.isCreditNote())
        return QStringLiteral("-") + moneyText(std::fabs(sale.total));
    return QStringLiteral("+") + moneyText(sale.total);
}

QString receiptItemQuantity(const SaleItem &item)
{
    return item.quantity ? quantityText(*item.quantity) : QStringLiteral("1");
}

bool isOpenForClientAnnulment(const Sale &sale)
{
    return !sale.isCreditNote() && !sale.isReturned;
}
