/*
 * Ties each stored property name of BalanceAdjustment to its member, for the generic storage code
 * to read and write records by.
 */
#include "BalanceAdjustmentStorage.h"

template<>
const RecordDescription<BalanceAdjustment> &recordDescription<BalanceAdjustment>()
{
    using R = BalanceAdjustment;
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // until the program ends.
    static const RecordDescription<R> description(QStringLiteral("BalanceAdjustment"), {
        field("amount", &R::amount),
        field("clientId", &R::clientId),
        field("date", &R::date),
        field("isDeleted", &R::isDeleted),
        field("isSynced", &R::isSynced),
        field("lastUpdated", &R::lastUpdated),
        field("logisticsProviderId", &R::logisticsProviderId),
        field("syncId", &R::syncId, FieldOption::EmptyTextIsAbsent),
    }, {
        {QStringLiteral("syncId"), true},
        {QStringLiteral("isSynced")},
    });
    return description;
}
