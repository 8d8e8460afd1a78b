/*
 * Defines how a DeliveryRoute is stored: the list of its named properties, each tied to a struct
 * member, followed by the list of properties that lookups go through. The description is a
 * function-local static, so it is built on the first call, and later calls answer the same object.
 */
#include "DeliveryRouteStorage.h"

#include "data/storage/RequiredField.h"

template<>
const RecordDescription<DeliveryRoute> &recordDescription<DeliveryRoute>()
{
    using R = DeliveryRoute;
    // The text names the stored property and the pointer names the member, so renaming a member
    // leaves stored data alone while changing the text does not.
    static const RecordDescription<R> description(QStringLiteral("DeliveryRoute"), {
        field("calculatedCost", &R::calculatedCost),
        field("completedAt", &R::completedAt),
        requiredField("date", &R::date),
        field("driverId", &R::driverId),
        requiredField("driverName", &R::driverName),
        field("isDeleted", &R::isDeleted),
        field("isSynced", &R::isSynced),
        field("lastUpdated", &R::lastUpdated),
        field("saleIds", &R::saleIds),
        field("startedAt", &R::startedAt),
        requiredField("status", &R::status),
        field("syncId", &R::syncId, FieldOption::EmptyTextIsAbsent),
        field("totalFiscal", &R::totalFiscal),
        field("totalNonFiscal", &R::totalNonFiscal),
        field("zone", &R::zone),
    }, {
        {QStringLiteral("syncId"), true},
        {QStringLiteral("isSynced")},
        {QStringLiteral("isDeleted")},
        // The open routes of a new route sheet and a driver's routes.
        {QStringLiteral("status")},
        {QStringLiteral("driverId")},
    });
    return description;
}
