/*
 * Maps User to its table, leaving out the id, which Collection binds itself. Optional members may
 * be absent from a record.
 */
#include "UserStorage.h"

template<>
const RecordDescription<User> &recordDescription<User>()
{
    using R = User;
    // The unique index on email makes storing a second user with the same address fail, whichever
    // company it belongs to.
    static const RecordDescription<R> description(QStringLiteral("User"), {
        field("allowedPointsOfSale", &R::allowedPointsOfSale),
        field("companyId", &R::companyId),
        field("email", &R::email),
        field("isActive", &R::isActive),
        field("name", &R::name),
        field("password", &R::password),
        field("permissionDenies", &R::permissionDenies),
        field("permissionExtras", &R::permissionExtras),
        field("pinCode", &R::pinCode),
        field("role", &R::role),
    }, {
        {QStringLiteral("email"), true},
        {QStringLiteral("role")},
        {QStringLiteral("companyId")},
    });
    return description;
}
