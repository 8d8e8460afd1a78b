#include "ClientStorage.h"

template<>
const RecordDescription<Client> &recordDescription<Client>()
{
    using R = Client;
    static const RecordDescription<R> description(QStringLiteral("Client"), {
        field("accountType", &R::accountType),
        field("address", &R::address),
        field("balance", &R::balance),
        field("defaultInvoiceType", &R::defaultInvoiceType),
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
