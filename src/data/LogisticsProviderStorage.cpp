/*
 * Defines the stored form of a LogisticsProvider: its named properties tied to members, then the
 * properties that lookups use. The description is built once, on the first call, and shared
 * afterwards.
 */
#include "LogisticsProviderStorage.h"

#include "data/storage/RequiredField.h"

template<>
const RecordDescription<LogisticsProvider> &recordDescription<LogisticsProvider>()
{
    using R = LogisticsProvider;
    // Every member but id is listed. Only name and type are required; initLogisticsProvider leaves
    // both empty for the creator to set.
    static const RecordDescription<R> description(QStringLiteral("LogisticsProvider"), {
        field("balance", &R::balance),
        field("createdAt", &R::createdAt),
        field("isDeleted", &R::isDeleted),
        field("isSynced", &R::isSynced),
        field("lastUpdated", &R::lastUpdated),
        requiredField("name", &R::name),
        field("paymentRate", &R::paymentRate),
        field("paymentType", &R::paymentType),
        field("phone", &R::phone),
        field("syncId", &R::syncId, FieldOption::EmptyTextIsAbsent),
        requiredField("type", &R::type),
        field("vehicleDetails", &R::vehicleDetails),
    }, {
        {QStringLiteral("syncId"), true},
        {QStringLiteral("isSynced")},
        {QStringLiteral("isDeleted")},
    });
    return description;
}
