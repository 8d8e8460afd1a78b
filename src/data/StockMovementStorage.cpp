#include "StockMovementStorage.h"

template<>
const RecordDescription<StockMovement> &recordDescription<StockMovement>()
{
    using R = StockMovement;
    static const RecordDescription<R> description(QStringLiteral("StockMovement"), {
        field("date", &R::date),
        field("description", &R::description),
        field("isDeleted", &R::isDeleted),
        field("isSynced", &R::isSynced),
        field("lastUpdated", &R::lastUpdated),
        field("originSaleSyncId", &R::originSaleSyncId),
        field("productId", &R::productId),
        field("productName", &R::productName),
        field("productSyncId", &R::productSyncId),
        field("quantityChange", &R::quantityChange),
        field("resultingStock", &R::resultingStock),
        field("sourceMachineId", &R::sourceMachineId),
        field("syncId", &R::syncId, FieldOption::EmptyTextIsAbsent),
        field("variantSku", &R::variantSku),
    }, {
        // No index on isDeleted or sourceMachineId: no query is narrowed by them, and each would
        // cost every movement recorded.
        {QStringLiteral("productId")},
        {QStringLiteral("syncId"), true},
        {QStringLiteral("isSynced")},
        {QStringLiteral("productSyncId")},
        {QStringLiteral("date")}, // report periods
        // Looked up only by a receipt's syncId, which most movements (imports, adjustments)
        // have none of.
        {.property = QStringLiteral("originSaleSyncId"), .presentOnly = true},
    });
    return description;
}
