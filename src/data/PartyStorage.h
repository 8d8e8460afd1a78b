#pragma once

#include "data/storage/RecordDescription.h"

#include <algorithm>
#include <vector>

// The stored properties that clients and suppliers share (contact data, the current account's
// balance, the document and the sync flags) together with the record's own, in id order.
template<typename R>
std::vector<FieldDescription<R>> partyFields(std::vector<FieldDescription<R>> own)
{
    std::vector<FieldDescription<R>> fields{
        field("address", &R::address),
        field("balance", &R::balance),
        field("documentNumber", &R::documentNumber),
        field("email", &R::email),
        field("isDeleted", &R::isDeleted),
        field("isSynced", &R::isSynced),
        field("lastUpdated", &R::lastUpdated),
        field("name", &R::name),
        field("phone", &R::phone),
        field("syncId", &R::syncId, FieldOption::EmptyTextIsAbsent),
        field("zone", &R::zone),
    };
    fields.insert(fields.end(), std::make_move_iterator(own.begin()),
                  std::make_move_iterator(own.end()));
    std::sort(
        fields.begin(), fields.end(),
        [](const FieldDescription<R> &a, const FieldDescription<R> &b) { return a.name < b.name; });
    return fields;
}

// Their indexes: the document and the sync id unique, the sync and deletion flags.
inline std::vector<IndexSchema> partyIndexes()
{
    return {
        {QStringLiteral("documentNumber"), true},
        {QStringLiteral("syncId"), true},
        {QStringLiteral("isSynced")},
        {QStringLiteral("isDeleted")},
    };
}
