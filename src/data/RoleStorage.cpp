/*
 * Maps Role to its stored properties and indexes its code, built once and shared by reference.
 */
#include "RoleStorage.h"

template<>
const RecordDescription<Role> &recordDescription<Role>()
{
    using R = Role;
    // The mark true makes the index on code unique, so two roles cannot share one. No property is
    // a required one here.
    static const RecordDescription<R> description(QStringLiteral("Role"), {
        field("code", &R::code),
        field("description", &R::description),
        field("grantsAll", &R::grantsAll),
        field("isActive", &R::isActive),
        field("isSystem", &R::isSystem),
        field("name", &R::name),
        field("permissions", &R::permissions),
        field("seedSynced", &R::seedSynced),
    }, {
        {QStringLiteral("code"), true},
    });
    return description;
}
