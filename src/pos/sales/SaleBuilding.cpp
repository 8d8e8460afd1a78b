/*
 * Builds the sale of a checkout and takes it through the steps that make it an electronic invoice.
 * prepareSale starts it as an X receipt with its amounts already split; invoiceCaeRequest reads
 * those amounts and the client's data, so it must come after. setInvoiceFields then replaces the X
 * letter with the invoice's and adds ARCA's answer. The functions keep no state between calls:
 * what one leaves in the sale is what the next reads.
 */
#include "SaleBuilding.h"

#include "ReceiptAuthorization.h"
#include "SaleAmounts.h"

#include "data/Money.h"


#include <algorithm>

std::optional<InvoiceKind> electronicInvoiceKind(const QString &receiptKind, const BusinessProfile &settings)
{
    if (!settings.enableArcaBilling || !receiptKind.contains(QLatin1String("Factura")))
        return std::nullopt;
    if (receiptKind == QLatin1String("Factura A"))
        return InvoiceKind{QStringLiteral("A"), 1};
    if (receiptKind == QLatin1String("Factura B"))
        return InvoiceKind{QStringLiteral("B"), 6};
    if (receiptKind == QLatin1String("Factura M"))
        return InvoiceKind{QStringLiteral("M"), 51};
    // "Factura C" has no test of its own and ends here, together with any other text that holds
    // "Factura".
    return InvoiceKind{QStringLiteral("C"), 11};
}

PreparedSale prepareSale(const SaleRequest &request, const std::optional<User> &seller)
{
    const DateTime now = DateTime::now();
    PreparedSale prepared;
    Sale &sale = prepared.sale;
    sale = initSale();
    sale.date = now;
    sale.lastUpdated = now;
    // The syncId comes from the request and is not made here, so preparing the same checkout twice
    // gives the same key, by which saveSaleRecords recognises a sale already stored.
    sale.syncId = request.syncId;
    if (seller) {
        sale.sellerId = seller->id;
        sale.sellerName = seller->name;
    }
    // The total is set before the vouchers and the split, which both read it. Keeping it at 0 or
    // more also gives the clamp below a valid range, since std::clamp needs its low bound not
    // above its high one.
    sale.total = std::max(0.0, roundHalfAwayFromZero(request.total));
    if (request.client) {
        sale.clientId = request.client->id;
        sale.clientName = request.client->name;
        sale.clientDocument = request.client->documentNumber;
        sale.clientVatCondition = request.client->accountType;
    }
    sale.paymentMethod = request.paymentMethod;
    sale.appliedPromoNames = request.appliedPromoNames;
    sale.appliedVoucherCodes = request.appliedVoucherCodes;
    // The vouchers do not lower the total, they are a way to pay it: a total of 1000 with vouchers
    // of 1500 stays 1000, with 1000 paid by vouchers.
    sale.appliedVouchersAmount = roundHalfAwayFromZero(std::clamp(request.vouchersAmount, 0.0, sale.total));
    // Installments are kept for a credit card alone; a coupon of another card type is still
    // stored, but the sale shows none.
    if (request.cardCoupon && request.cardCoupon->cardType == QStringLiteral("Crédito"))
        sale.cardInstallments = request.cardCoupon->installments;
    sale.shippingProvider = request.shippingProvider;
    sale.trackingNumber = request.trackingNumber;
    sale.shippingStatus = request.shippingStatus;
    sale.shippingCost = request.shippingCost;
    sale.marketplaceCommission = request.marketplaceCommission;
    sale.isCashOnDelivery = request.isCashOnDelivery;
    sale.deliveryNote = request.deliveryNote;
    sale.deliveryReminderDate = request.deliveryReminderDate;
    sale.deliveryReminderNotes = request.deliveryReminderNotes;
    sale.invoiceLetter = QStringLiteral("X");
    for (const CartLine &line : request.lines)
        sale.items.append(toSaleItem(line));
    // This needs both the total and the full list of lines, so it follows the loop.
    splitSaleAmounts(sale);
    prepared.cheque = request.cheque;
    prepared.cardCoupon = request.cardCoupon;
    return prepared;
}

CaeRequest invoiceCaeRequest(const Sale &sale, const InvoiceKind &kind)
{
    // A sale without a client document asks with an empty text, and receiverDocumentFor decides
    // the number and type to send.
    const ReceiverDocument receiver = receiverDocumentFor(sale.clientDocument.value_or(QString()));
    CaeRequest request;
    request.receiverVatCondition = sale.clientVatCondition;
    request.receiverDocument = receiver.number;
    request.receiverDocumentType = receiver.type;
    request.receiptType = kind.invoiceType;
    // The total goes in full, vouchers included, to match the buckets, which are built from the
    // same split.
    request.total = sale.total;
    request.vatBuckets = saleVatBuckets(sale);
    return request;
}

ReceiptAuthorization receiptAuthorization(int receiptType, const InvoiceAuthorization &authorization)
{
    const CaeResult &result = authorization.result;
    ReceiptAuthorization fields;
    fields.invoiceType = receiptType;
    fields.pointOfSale = authorization.pointOfSale;
    // A missing number or CAE becomes 0 or an empty text, so having these fields filled is no
    // proof of an authorisation.
    fields.invoiceNumber = result.number.value_or(0);
    fields.cae = result.cae.value_or(QString());
    // The due date has no time of day, so it is stored as the start of that day in local time.
    if (result.caeDueDate)
        fields.caeVoidDate = DateTime::fromQDateTime(result.caeDueDate->startOfDay(Qt::LocalTime));
    fields.qrDataUrl = result.qrUrl;
    return fields;
}

void setInvoiceFields(Sale &sale, const InvoiceKind &kind, const InvoiceAuthorization &authorization)
{
    setFiscalFields(sale, kind.letter, receiptAuthorization(kind.invoiceType, authorization));
}

QString authorisedInvoiceText(const Sale &sale)
{
    // The widths are minimums: point of sale 3 prints as 0003, while 12345 keeps its five digits.
    // Absent values print as point of sale 1 and number 0.
    return QStringLiteral("Factura %1 %2-%3 (CAE %4)")
        .arg(sale.invoiceLetter.value_or(QString()))
        .arg(sale.pointOfSale.value_or(1), 4, 10, QLatin1Char('0'))
        .arg(sale.invoiceNumber.value_or(0), 8, 10, QLatin1Char('0'))
        .arg(sale.cae.value_or(QString()));
}
