/*
 * Turns the logged-in user and their role into a set of permission keys and keeps it current. Each
 * changed() from CurrentUserState runs invalidate(), which calls computePermissionSet(). It stores
 * either the keys or the error text, then emits changed() in both cases.
 */
#include "PermissionSet.h"

#include "CurrentUserState.h"
#include "DefaultRoles.h"
#include "PermissionCatalog.h"
#include "RoleRepository.h"

QSet<QString> computePermissionSet(const std::optional<User> &user, RoleRepository &roles)
{
    if (!user || !user->isActive)
        return {};
    if (isAdmin(*user))
        return allPermissionKeys();
    roles.seedDefaultRoles();
    const std::optional<Role> role = roles.findRoleByCode(user->role);
    if (!role || !role->isActive)
        return {};
    if (role->grantsAll)
        return allPermissionKeys();
    QSet<QString> keys(role->permissions.begin(), role->permissions.end());
    for (const QString &key : user->permissionExtras.value_or(QStringList()))
        keys.insert(key);
    // Denials come after the extras, so a key in both lists ends up denied.
    for (const QString &key : user->permissionDenies.value_or(QStringList()))
        keys.remove(key);
    // Drops stored keys that the catalogue does not list.
    return keys & allPermissionKeys();
}

// Nothing is computed here: the set stays empty until the first changed() or invalidate().
PermissionSet::PermissionSet(const CurrentUserState &currentUser, RoleRepository &roles, QObject *parent)
    : StateHolderBase(parent), m_currentUser(currentUser), m_roles(roles), m_keys(QSet<QString>())
{
    connect(&currentUser, &CurrentUserState::changed, this, &PermissionSet::invalidate);
}

void PermissionSet::invalidate()
{
    try {
        m_keys = computePermissionSet(m_currentUser.value(), m_roles);
        m_error.reset();
    } catch (const DatabaseError &e) {
        m_keys.reset();
        m_error = e.message();
    }
    Q_EMIT changed();
}
