/*
 * Describes how a payment is stored: its properties by name and the indexes behind the sync,
 * deletion, date and sale filters. Unlike an expense, no property is marked as required, so
 * setting amount, clientId and date is left to the creator.
 */
#include "PaymentRecordStorage.h"

template<>
const RecordDescription<PaymentRecord> &recordDescription<PaymentRecord>()
{
    using R = PaymentRecord;
    // Made once, on the first call; syncId is the only unique index, and an empty syncId counts as
    // absent.
    static const RecordDescription<R> description(
        QStringLiteral("PaymentRecord"),
        {
            field("amount", &R::amount),
            field("clientId", &R::clientId),
            field("date", &R::date),
            field("isDeleted", &R::isDeleted),
            field("isSynced", &R::isSynced),
            field("lastUpdated", &R::lastUpdated),
            field("paymentMethod", &R::paymentMethod),
            field("saleId", &R::saleId),
            field("syncId", &R::syncId, FieldOption::EmptyTextIsAbsent),
        },
        {
            {QStringLiteral("syncId"), true},
            {QStringLiteral("isSynced")},
            {QStringLiteral("isDeleted")},
            // The cash shift selects the payments dated inside it.
            {QStringLiteral("date")},
            // A sale's collections on delivery.
            {QStringLiteral("saleId")},
        });
    return description;
}
