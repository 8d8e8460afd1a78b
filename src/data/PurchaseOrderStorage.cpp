/*
 * Describes how a purchase and its lines are stored. The lines are embedded values held in the
 * purchase's items property, so they have no collection or id of their own and are written with
 * their purchase.
 */
#include "PurchaseOrderStorage.h"

template<>
const EmbeddedDescription<PurchaseItem> &embeddedDescription<PurchaseItem>()
{
    using R = PurchaseItem;
    // The members behind these names are all optional, so a line can lack any of them.
    static const EmbeddedDescription<R> description(QStringLiteral("PurchaseItem"),
                                                    {
                                                        field("costPrice", &R::costPrice),
                                                        field("productId", &R::productId),
                                                        field("productName", &R::productName),
                                                        field("quantity", &R::quantity),
                                                        field("subtotal", &R::subtotal),
                                                        field("variantSku", &R::variantSku),
                                                    });
    return description;
}

template<>
const RecordDescription<PurchaseOrder> &recordDescription<PurchaseOrder>()
{
    using R = PurchaseOrder;
    // The two indexes cover the properties that the purchase queries sort by and select ranges on.
    // Those queries use the names as text, so a name changed here must be changed there too.
    static const RecordDescription<R> description(QStringLiteral("PurchaseOrder"), {
        field("date", &R::date),
        field("dueDate", &R::dueDate),
        field("invoiceNumber", &R::invoiceNumber),
        field("items", &R::items),
        field("paymentMethod", &R::paymentMethod),
        field("receiptAttachmentPath", &R::receiptAttachmentPath),
        field("supplierId", &R::supplierId),
        field("supplierName", &R::supplierName),
        field("total", &R::total),
    }, {
        {QStringLiteral("date")},
        {QStringLiteral("dueDate")},
    });
    return description;
}
