#pragma once

#include "StateHolder.h"

#include "data/User.h"

#include <QSet>
#include <QString>

#include <optional>

class CurrentUserState;
class RoleRepository;

// The permission keys of the logged-in user. Worked out again at once whenever the
// logged-in user changes or the set is invalidated, so that hasPermission always answers
// from a fresh set without starting any work itself.
class PermissionSet final : public StateHolderBase
{
    Q_OBJECT

public:
    PermissionSet(const CurrentUserState &currentUser, RoleRepository &roles, QObject *parent = nullptr);

    // The latest set; nothing when its computation failed.
    const std::optional<QSet<QString>> &value() const { return m_keys; }
    const std::optional<QString> &error() const { return m_error; }
    // False for every key when the computation failed.
    bool hasPermission(const QString &key) const { return m_keys && m_keys->contains(key); }
    void invalidate() override;

private:
    const CurrentUserState &m_currentUser;
    RoleRepository &m_roles;
    std::optional<QSet<QString>> m_keys;
    std::optional<QString> m_error;
};

// The keys a user holds: none for nobody, an inactive user, or a missing or inactive role;
// every catalogue key for the code "ADMIN" and for roles that grant all; else the role's keys
// plus the user's extra catalogue keys, minus the denied keys. Seeds the default roles first
// unless the user is an administrator. Database failures throw.
QSet<QString> computePermissionSet(const std::optional<User> &user, RoleRepository &roles);
