/*
 * Maps Quote and QuoteItem to their stored form by pairing each property name with a struct
 * member. The quote's items property holds the embedded lines, which have a description of their
 * own, without indexes. Both descriptions are built once and shared by reference. The property
 * names are the stored ones, so renaming one here detaches the values already stored under the old
 * name.
 */
#include "QuoteStorage.h"

#include "data/storage/RequiredField.h"

template<>
const EmbeddedDescription<QuoteItem> &embeddedDescription<QuoteItem>()
{
    using R = QuoteItem;
    // A function-local static: built on the first call, even when threads race for it, and valid
    // until the program ends.
    static const EmbeddedDescription<R> description(
        QStringLiteral("QuoteItem"), {
                                         field("isBonus", &R::isBonus),
                                         field("productId", &R::productId),
                                         field("productName", &R::productName),
                                         field("promotionName", &R::promotionName),
                                         field("quantity", &R::quantity),
                                         field("selectedVariantName", &R::selectedVariantName),
                                         field("selectedVariantSku", &R::selectedVariantSku),
                                         field("subtotal", &R::subtotal),
                                         field("unitPrice", &R::unitPrice),
                                     });
    return description;
}

template<>
const RecordDescription<Quote> &recordDescription<Quote>()
{
    using R = Quote;
    // The id is not listed among the properties. An empty syncId counts as absent, so two quotes
    // with an empty one do not share a value in the index marked true, the same mark that Role's
    // unique code has.
    static const RecordDescription<R> description(QStringLiteral("Quote"), {
        field("clientId", &R::clientId),
        field("clientName", &R::clientName),
        requiredField("date", &R::date),
        field("isConvertedToSale", &R::isConvertedToSale),
        field("isDeleted", &R::isDeleted),
        field("isSynced", &R::isSynced),
        field("items", &R::items),
        field("lastUpdated", &R::lastUpdated),
        field("notes", &R::notes),
        field("syncId", &R::syncId, FieldOption::EmptyTextIsAbsent),
        requiredField("total", &R::total),
    }, {
        {QStringLiteral("syncId"), true},
        {QStringLiteral("isSynced")},
        {QStringLiteral("isDeleted")},
    });
    return description;
}
