/*
 * Builds the short Spanish texts that describe a sale and its items, with a fallback for each
 * optional value that is missing. The heading is put together from the kind of receipt, its letter
 * and a number suffix.
 */
#include "SaleReceiptTexts.h"

#include "ReceiptStyle.h"
#include "app/TextFormat.h"

#include <QLocale>

namespace {

QString numberSuffix(const Sale &sale)
{
    // Both parts are needed for the official number; if either is missing, the sale's id stands
    // in.
    if (!sale.pointOfSale || !sale.invoiceNumber)
        return QStringLiteral(" #%1").arg(sale.id);
    return QStringLiteral(" Nº ") + receiptNumberText(*sale.pointOfSale, *sale.invoiceNumber);
}

} // namespace

QString invoiceLetterOr(const Sale &sale, const QString &fallback)
{
    return hasText(sale.invoiceLetter) ? *sale.invoiceLetter : fallback;
}

QString vatRateText(const std::optional<double> &rate)
{
    if (!rate)
        return QStringLiteral("21%");
    // The shortest exact form drops needless zeros: 21.0 gives "21%" and 10.5 gives "10.5%".
    return QString::number(*rate, 'f', QLocale::FloatingPointShortest) + QLatin1Char('%');
}

QString receiptDialogTitle(const Sale &sale)
{
    // Credit notes are tested before the fiscal flag, so a non-fiscal one keeps its own heading:
    // with id 57, no letter and no number it reads "NOTA DE CRÉDITO NC-X #57".
    if (sale.isCreditNote())
        return QStringLiteral("NOTA DE CRÉDITO ") + invoiceLetterOr(sale, QStringLiteral("NC-X"))
               + numberSuffix(sale);
    if (!sale.isFiscal)
        return QStringLiteral("COMPROBANTE DE VENTA (X) #%1").arg(sale.id);
    return QStringLiteral("FACTURA ") + invoiceLetterOr(sale, QStringLiteral("B"))
           + numberSuffix(sale);
}

QString itemQuantityText(const SaleItem &item)
{
    return item.quantity ? quantityText(*item.quantity) : QStringLiteral("1");
}

QString itemNameText(const SaleItem &item)
{
    return item.productName.value_or(QStringLiteral("Ítem"));
}
