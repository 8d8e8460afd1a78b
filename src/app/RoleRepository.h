#pragma once

#include "data/Role.h"

#include <QList>
#include <QString>

#include <optional>

class AccountChangeListener;
class CurrentUserState;
class Database;

// The one place that reads and writes Role records. The six default roles are created and
// kept in step with the permission catalogue by seedDefaultRoles. The logged-in user says who
// edits; the listener hears of every role stored.
class RoleRepository
{
public:
    RoleRepository(Database &db, const CurrentUserState &currentUser, AccountChangeListener &listener);

    // Creates the missing default roles and merges catalogue changes into the system roles
    // that do not grant all; keys an administrator removed stay removed. Writes only when
    // something changed, in one write transaction.
    void seedDefaultRoles();
    // Seeds, then every role in id order, inactive ones included.
    QList<Role> loadRoles();
    // The first role whose code equals the text exactly; does not seed.
    std::optional<Role> findRoleByCode(const QString &code) const;
    // Stores the role for an administrator: a role that grants all holds every catalogue key,
    // and keys outside the catalogue are dropped, then the listener is told. Answers the
    // refusal text when the logged-in user may not.
    std::optional<QString> saveRole(Role role);

private:
    Database &m_db;
    const CurrentUserState &m_currentUser;
    AccountChangeListener &m_listener;
};

// The default roles to write so that the stored ones (all of them) are in step with the
// defaults: new roles for missing codes, merged system roles; unchanged roles are left out.
QList<Role> defaultRoleChanges(const QList<Role> &stored);
