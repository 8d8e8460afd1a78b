/*
 * Copies a saved sale and the business settings into the flat record that the receipt editor works
 * on, replacing unset optional values with plain defaults. Net, VAT, exempt and total come from
 * shownAmounts instead of being added up from the lines. The print format and the client's phone
 * are worked out by separate functions, and only the phone lookup needs the database.
 */
#include "SaleReceiptData.h"

#include "ReceiptFacts.h"
#include "ReceiptPayment.h"
#include "SaleReceiptTexts.h"
#include "app/ShellState.h"
#include "data/ClientQueries.h"

namespace {

ReceiptLine receiptLine(const SaleItem &item)
{
    ReceiptLine line;
    line.description = itemNameText(item);
    line.quantity = item.quantity.value_or(1);
    line.subtotal = item.subtotal.value_or(0);
    // The unit price is derived, not read from the item: a subtotal of 300 for 3 units gives 100.
    // An item without a quantity counts as 1, so its unit price equals its subtotal. The zero test
    // avoids a division by zero.
    line.unitPrice = line.quantity == 0 ? 0 : line.subtotal / line.quantity;
    return line;
}

} // namespace

ReceiptData saleReceiptData(const BusinessProfile &settings, const Sale &sale)
{
    const ShownAmounts shown = shownAmounts(sale);
    ReceiptData receipt;
    receipt.number = QString::number(sale.id);
    receipt.date = sale.date;
    receipt.kind = sale.isCreditNote() ? ReceiptKind::Refund : ReceiptKind::SaleTicket;
    receipt.title = receiptDialogTitle(sale);
    receipt.businessName = settings.businessName;
    receipt.businessTaxId = settings.taxId.value_or(QString());
    receipt.businessAddress = settings.address.value_or(QString());
    receipt.businessPhone = settings.phone.value_or(QString());
    receipt.logoPath = settings.logoPath;
    receipt.clientName = sale.clientName.value_or(QStringLiteral("Consumidor Final"));
    receipt.clientDocument = sale.clientDocument.value_or(QString());
    for (const SaleItem &item : sale.items)
        receipt.lines.append(receiptLine(item));
    receipt.netAmount = shown.net;
    receipt.taxAmount = shown.vat;
    receipt.discountAmount = sale.totalDiscount.value_or(0);
    receipt.total = shown.total;
    receipt.exemptAmount = shown.exempt;
    // Only a fiscal receipt discriminates VAT.
    receipt.showTaxes = settings.receiptShowTaxes && sale.isFiscal;
    receipt.showDiscounts = settings.receiptShowDiscounts;
    receipt.paymentCondition = paymentMethodText(sale);
    receipt.policies = settings.returnPolicyNotes.value_or(QString());
    receipt.footer = settings.receiptFooter.value_or(QString());
    receipt.format = receiptFormatFor(settings.defaultPrintFormat, settings.paperWidth);
    receipt.cae = receiptCaeOf(sale);
    return receipt;
}

// The print format is tested first, so the paper width matters only when the format is neither
// "a4" nor "digital". Both comparisons are case-sensitive.
ReceiptFormat receiptFormatFor(const QString &printFormat, const QString &paperWidth)
{
    if (printFormat == QLatin1String("a4"))
        return ReceiptFormat::A4Invoice;
    if (printFormat == QLatin1String("digital"))
        return ReceiptFormat::DigitalVoucher;
    return paperWidth == QLatin1String("80mm") ? ReceiptFormat::Thermal80
                                               : ReceiptFormat::Thermal58;
}

QString saleClientPhone(Database &db, const Sale &sale)
{
    if (!sale.clientId)
        return QString();
    const std::optional<Client> client = clientCollection(db).get(*sale.clientId);
    return client ? client->phone.value_or(QString()) : QString();
}

QString saleClientPhone(const Sale &sale)
{
    // Fetching the database is inside the try as well as the query, so a DatabaseError from either
    // gives an empty phone. Other exceptions still reach the caller.
    try {
        return saleClientPhone(ShellState::instance().database(), sale);
    } catch (const DatabaseError &) {
        // No number to start from; the user types it.
        return QString();
    }
}
