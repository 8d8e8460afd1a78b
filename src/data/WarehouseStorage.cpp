/*
 * Maps Warehouse to its table. Names are unique across all companies, since the index covers name
 * alone; isMain has no index and no uniqueness.
 */
#include "WarehouseStorage.h"

template<>
const RecordDescription<Warehouse> &recordDescription<Warehouse>()
{
    using R = Warehouse;
    static const RecordDescription<R> description(QStringLiteral("Warehouse"), {
        field("address", &R::address),
        field("companyId", &R::companyId),
        field("description", &R::description),
        field("isMain", &R::isMain),
        field("name", &R::name),
    }, {
        {QStringLiteral("name"), true},
        {QStringLiteral("companyId")},
    });
    return description;
}
