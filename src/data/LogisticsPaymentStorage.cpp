/*
 * Defines the stored form of a LogisticsPayment: its named properties tied to members, then the
 * properties that lookups use. The description is built once, on the first call, and shared
 * afterwards.
 */
#include "LogisticsPaymentStorage.h"

#include "data/storage/RequiredField.h"

template<>
const RecordDescription<LogisticsPayment> &recordDescription<LogisticsPayment>()
{
    using R = LogisticsPayment;
    // Every member but id is listed; a new member must be added here too, or it is not part of the
    // description.
    static const RecordDescription<R> description(QStringLiteral("LogisticsPayment"), {
        requiredField("amount", &R::amount),
        requiredField("date", &R::date),
        field("description", &R::description),
        field("isDeleted", &R::isDeleted),
        field("isSynced", &R::isSynced),
        field("lastUpdated", &R::lastUpdated),
        requiredField("logisticsProviderId", &R::logisticsProviderId),
        requiredField("paymentMethod", &R::paymentMethod),
        field("syncId", &R::syncId, FieldOption::EmptyTextIsAbsent),
    }, {
        {QStringLiteral("syncId"), true},
        {QStringLiteral("isSynced")},
        {QStringLiteral("isDeleted")},
        // A driver's payments.
        {QStringLiteral("logisticsProviderId")},
    });
    return description;
}
