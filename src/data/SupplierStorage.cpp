#include "SupplierStorage.h"

template<>
const RecordDescription<Supplier> &recordDescription<Supplier>()
{
    using R = Supplier;
    static const RecordDescription<R> description(QStringLiteral("Supplier"), {
        field("address", &R::address),
        field("aiParsingContext", &R::aiParsingContext),
        field("balance", &R::balance),
        field("contactPerson", &R::contactPerson),
        field("documentNumber", &R::documentNumber),
        field("email", &R::email),
        field("isDeleted", &R::isDeleted),
        field("isSynced", &R::isSynced),
        field("lastUpdated", &R::lastUpdated),
        field("name", &R::name),
        field("phone", &R::phone),
        field("syncId", &R::syncId, FieldOption::EmptyTextIsAbsent),
        field("zone", &R::zone),
    }, {
        {QStringLiteral("documentNumber"), true},
        {QStringLiteral("syncId"), true},
        {QStringLiteral("isSynced")},
        {QStringLiteral("isDeleted")},
    });
    return description;
}
