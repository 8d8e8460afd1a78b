/*
 * Maps Sale and SaleItem to their stored form, pairing each property name with a struct member and
 * listing the indexes of the Sale table. Lines are embedded in the sale's items property and have
 * no table or indexes of their own here. Other code depends on these names as text: the queries in
 * SaleQueries.cpp, the column list of SalePeriodIndex.cpp and the SQL of SaleLineFigures.cpp.
 * Renaming a property therefore means changing it there as well, besides losing sight of values
 * stored under the old name.
 */
#include "SaleStorage.h"

#include "data/storage/RequiredField.h"

// SaleLineFigures reads productId, quantity, subtotal, discountAmount, vatRate, netAmount,
// vatAmount and productName from the stored lines by these names. json_extract gives NULL for a
// name it does not find, so a rename here would empty those figures without an error.
template<>
const EmbeddedDescription<SaleItem> &embeddedDescription<SaleItem>()
{
    using R = SaleItem;
    // returnedQuantity is a plain double: a line stored without it reads back NaN, not the 0 that
    // initSaleItem() sets, so test for NaN before adding it up.
    static const EmbeddedDescription<R> description(QStringLiteral("SaleItem"), {
        field("discountAmount", &R::discountAmount),
        field("isBonus", &R::isBonus),
        field("isDeleted", &R::isDeleted),
        field("lastUpdated", &R::lastUpdated),
        field("netAmount", &R::netAmount),
        field("productId", &R::productId),
        field("productName", &R::productName),
        field("promotionName", &R::promotionName),
        field("quantity", &R::quantity),
        field("returnedQuantity", &R::returnedQuantity),
        field("selectedVariantName", &R::selectedVariantName),
        field("selectedVariantSku", &R::selectedVariantSku),
        field("subtotal", &R::subtotal),
        field("syncId", &R::syncId),
        field("unitPrice", &R::unitPrice),
        field("vatAmount", &R::vatAmount),
        field("vatRate", &R::vatRate),
    });
    return description;
}

// Sale::isCreditNote() is worked out from total and invoiceLetter and has no property of its own,
// so a query cannot filter on it; creditedSaleSyncId is stored and indexed for finding the credit
// notes of one sale.
template<>
const RecordDescription<Sale> &recordDescription<Sale>()
{
    using R = Sale;
    // date, paymentMethod and total are the required properties; total starts as NaN, the mark of
    // an absent real, so 0 is a value while an untouched total is not. An empty syncId counts as
    // absent, which keeps sales without one from sharing an empty text in the index marked true.
    static const RecordDescription<R> description(
        QStringLiteral("Sale"),
        {
            field("appliedPromoNames", &R::appliedPromoNames),
            field("appliedVoucherAmounts", &R::appliedVoucherAmounts),
            field("appliedVoucherCodes", &R::appliedVoucherCodes),
            field("appliedVouchersAmount", &R::appliedVouchersAmount),
            field("cae", &R::cae),
            field("caeVoidDate", &R::caeVoidDate),
            field("cardInstallments", &R::cardInstallments),
            field("clientDocument", &R::clientDocument),
            field("clientId", &R::clientId),
            field("clientName", &R::clientName),
            field("clientVatCondition", &R::clientVatCondition),
            field("creditedSaleSyncId", &R::creditedSaleSyncId),
            requiredField("date", &R::date),
            field("deliveryNote", &R::deliveryNote),
            field("deliveryReminderDate", &R::deliveryReminderDate),
            field("deliveryReminderNotes", &R::deliveryReminderNotes),
            field("exemptAmount", &R::exemptAmount),
            field("hasPartialReturn", &R::hasPartialReturn),
            field("invoiceLetter", &R::invoiceLetter),
            field("invoiceNumber", &R::invoiceNumber),
            field("invoiceType", &R::invoiceType),
            field("isCashOnDelivery", &R::isCashOnDelivery),
            field("isDeleted", &R::isDeleted),
            field("isFiscal", &R::isFiscal),
            field("isReturned", &R::isReturned),
            field("isSynced", &R::isSynced),
            field("items", &R::items),
            field("lastUpdated", &R::lastUpdated),
            field("marketplaceCommission", &R::marketplaceCommission),
            field("marketplaceOrderId", &R::marketplaceOrderId),
            field("netAmount", &R::netAmount),
            requiredField("paymentMethod", &R::paymentMethod),
            field("pointOfSale", &R::pointOfSale),
            field("qrDataUrl", &R::qrDataUrl),
            field("sellerId", &R::sellerId),
            field("sellerName", &R::sellerName),
            field("shippingCost", &R::shippingCost),
            field("shippingProvider", &R::shippingProvider),
            field("shippingStatus", &R::shippingStatus),
            field("syncId", &R::syncId, FieldOption::EmptyTextIsAbsent),
            requiredField("total", &R::total),
            field("totalDiscount", &R::totalDiscount),
            field("trackingNumber", &R::trackingNumber),
            field("vatAmount", &R::vatAmount),
        },
        {
            {QStringLiteral("sellerId")},
            {QStringLiteral("syncId"), true},
            {QStringLiteral("isSynced")},
            {QStringLiteral("isDeleted")},
            // Looked up by date ranges, by client, by imported order reference, by the
            // delivery reminders due, by carrier (the external dispatches) and by the sale a
            // credit note annuls.
            {QStringLiteral("date")},
            {QStringLiteral("clientId")},
            {QStringLiteral("marketplaceOrderId")},
            {QStringLiteral("deliveryReminderDate")},
            {QStringLiteral("shippingProvider")},
            {QStringLiteral("creditedSaleSyncId")},
        });
    // The same object is returned on every call, so callers may keep the reference.
    return description;
}
