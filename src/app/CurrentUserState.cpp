/*
 * Stores the logged-in user and emits changed() only when the record differs from the stored one.
 */
#include "CurrentUserState.h"

#include <tuple>

namespace {

auto fieldsOf(const User &u)
{
    // References, not copies. A change in a field not listed here would be neither stored nor
    // announced by set().
    return std::tie(u.id, u.allowedPointsOfSale, u.companyId, u.email, u.isActive, u.name,
                    u.password, u.permissionDenies, u.permissionExtras, u.pinCode, u.role);
}

bool sameUser(const std::optional<User> &a, const std::optional<User> &b)
{
    if (!a || !b)
        return a.has_value() == b.has_value();
    return fieldsOf(*a) == fieldsOf(*b);
}

} // namespace

void CurrentUserState::set(const std::optional<User> &user)
{
    if (sameUser(m_user, user))
        return;
    m_user = user;
    Q_EMIT changed();
}
