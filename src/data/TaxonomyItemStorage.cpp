/*
 * Maps TaxonomyItem to its table: the first list pairs each stored property with its member, the
 * second names the indexed properties. The id is in neither list, because Collection binds it
 * separately.
 */
#include "TaxonomyItemStorage.h"

template<>
const RecordDescription<TaxonomyItem> &recordDescription<TaxonomyItem>()
{
    using R = TaxonomyItem;
    // Built on the first call and kept for the program's life, since Collection holds a pointer to
    // it. An empty syncId counts as absent, so several unsynced items don't collide in its unique
    // index.
    static const RecordDescription<R> description(QStringLiteral("TaxonomyItem"), {
        field("companyId", &R::companyId),
        field("description", &R::description),
        field("isDeleted", &R::isDeleted),
        field("isSynced", &R::isSynced),
        field("lastUpdated", &R::lastUpdated),
        field("name", &R::name),
        field("normalized", &R::normalized),
        field("syncId", &R::syncId, FieldOption::EmptyTextIsAbsent),
        field("type", &R::type),
        field("values", &R::values),
    }, {
        {QStringLiteral("companyId")},
        {QStringLiteral("type")},
        {QStringLiteral("name")},
        {QStringLiteral("normalized")},
        {QStringLiteral("syncId"), true},
        {QStringLiteral("isSynced")},
        {QStringLiteral("isDeleted")},
    });
    return description;
}
