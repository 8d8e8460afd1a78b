/*
 * Keeps stored roles in step with the built-in defaults and saves edited ones. The comparison is a
 * function without database access that returns just the roles to write; seeding runs it once to
 * see whether anything is due and again inside the write transaction. Loading seeds first, while
 * lookup by code reads what is stored. Saving checks the logged-in user, normalises the
 * permissions, writes, then tells the listener.
 */
#include "RoleRepository.h"

#include "AccountChangeListener.h"
#include "CurrentUserState.h"
#include "DefaultRoles.h"
#include "PermissionCatalog.h"

#include "data/RoleQueries.h"

#include <QHash>
#include <QSet>

namespace {

QSet<QString> toSet(const QStringList &list)
{
    return QSet<QString>(list.begin(), list.end());
}

Role newDefaultRole(const DefaultRoleSpec &definition)
{
    Role role = initRole();
    role.code = definition.code;
    role.name = definition.name;
    role.description = definition.description;
    role.grantsAll = definition.grantsAll;
    role.permissions = definition.keys;
    // Records what seeding granted, so a later merge can tell a key the administrator removed from
    // one that is new in the defaults.
    role.seedSynced = definition.keys;
    return role;
}

// Merges the defaults into a stored system role; true when the role must be written.
bool mergeDefaults(Role &role, const DefaultRoleSpec &definition)
{
    const QSet<QString> stored = toSet(role.permissions);
    const QSet<QString> storedSeed = toSet(role.seedSynced);
    // Seeded once but no longer held means taken away by hand. With seed {a, b}, permissions {a}
    // and defaults {a, b, c}, all in the catalogue, b stays out, c is added and the new seed is
    // {a, b, c}.
    const QSet<QString> removedByAdmin = storedSeed - stored;
    const QSet<QString> defaultKeys = toSet(definition.keys);

    QSet<QString> working = stored;
    bool changed = false;
    QStringList newSeed;
    for (const QString &key : definition.keys) {
        if (!isCatalogueKey(key))
            continue;
        newSeed.append(key);
        if (!working.contains(key) && !removedByAdmin.contains(key)) {
            working.insert(key);
            changed = true;
        }
    }
    // erase returns the next valid iterator, so the loop advances by hand only when it keeps the
    // key.
    for (auto it = working.begin(); it != working.end();) {
        if (isCatalogueKey(*it)) {
            ++it;
        } else {
            it = working.erase(it);
            changed = true;
        }
    }
    // Keys that have left the defaults go from the roles that received them by seeding.
    for (const QString &key : storedSeed - defaultKeys)
        changed = working.remove(key) || changed;

    // The seed can change while the permissions do not, as when a new default key had already been
    // granted by hand. It must still be written, or a later removal of that key would be undone by
    // the next merge.
    if (!changed && storedSeed == toSet(newSeed))
        return false;
    // A set has no fixed order; sorting gives the same stored list for the same keys.
    role.permissions = QStringList(working.begin(), working.end());
    role.permissions.sort();
    role.seedSynced = newSeed;
    return true;
}

} // namespace

QList<Role> defaultRoleChanges(const QList<Role> &stored)
{
    QHash<QString, Role> byCode;
    for (const Role &role : stored) {
        // With duplicate codes the first stored role stands for the code and the others are not
        // merged.
        if (!byCode.contains(role.code))
            byCode.insert(role.code, role);
    }
    QList<Role> changes;
    for (const DefaultRoleSpec &definition : defaultRoles()) {
        const auto it = byCode.constFind(definition.code);
        if (it == byCode.constEnd()) {
            changes.append(newDefaultRole(definition));
            continue;
        }
        // A role that is not a system role is left alone even when it uses a default's code.
        if (!it->isSystem || it->grantsAll)
            continue;
        Role merged = *it;
        if (mergeDefaults(merged, definition))
            changes.append(merged);
    }
    return changes;
}

RoleRepository::RoleRepository(Database &db, const CurrentUserState &currentUser, AccountChangeListener &listener)
    : m_db(db), m_currentUser(currentUser), m_listener(listener)
{
}

void RoleRepository::seedDefaultRoles()
{
    const Collection<Role> roles = roleCollection(m_db);
    if (defaultRoleChanges(roles.query().all()).isEmpty())
        return;
    // Worked out again inside the transaction, so the codes written are those still missing.
    m_db.write([&](WriteTxn &txn) {
        QList<Role> changes = defaultRoleChanges(roles.query().all());
        roles.putAll(txn, changes);
    });
}

QList<Role> RoleRepository::loadRoles()
{
    seedDefaultRoles();
    return roleCollection(m_db).query().orderBy(QStringLiteral("id")).all();
}

std::optional<Role> RoleRepository::findRoleByCode(const QString &code) const
{
    return filterRolesByCode(roleCollection(m_db).query(), code).first();
}

std::optional<QString> RoleRepository::saveRole(Role role)
{
    const std::optional<User> &actor = m_currentUser.value();
    if (!actor || !isAdmin(*actor))
        return QStringLiteral("Solo un Administrador puede editar los roles.");
    role.permissions = sortedCatalogueKeys(role.grantsAll ? allPermissionKeys() : toSet(role.permissions));
    m_db.write([&](WriteTxn &txn) { roleCollection(m_db).put(txn, role); });
    // Told after the write has returned, so a listener that reads the roles again finds the new
    // one.
    m_listener.roleSaved();
    return std::nullopt;
}
