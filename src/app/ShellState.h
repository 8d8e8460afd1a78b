#pragma once

#include "AccountChangeListener.h"
#include "CurrentUserState.h"
#include "PermissionSet.h"
#include "RoleRepository.h"
#include "SettingsStore.h"
#include "StateHolder.h"
#include "UserRepository.h"

#include "data/BusinessProfile.h"
#include "data/Role.h"
#include "data/User.h"

#include <QList>

class Database;

// Whether the User collection holds any record, active or not.
using HasUsersState = StateHolder<bool>;
// Every User record in id order (the user list of the administration and the recovery).
using AllUsersState = StateHolder<QList<User>>;
// loadRoles: every role, after seeding.
using RoleListState = StateHolder<QList<Role>>;
// The settings record through loadOrCreateSettings.
using BusinessProfileState = StateHolder<BusinessProfile>;

// The shell's shared state over one open profile database: the logged-in user, the
// repositories of users, roles and settings, and the holders that screens watch. Writers
// invalidate what they change; the user and role repositories tell it through the listener.
class ShellState final : private AccountChangeListener
{
public:
    explicit ShellState(Database &db);
    ~ShellState() override;
    ShellState(const ShellState &) = delete;
    ShellState &operator=(const ShellState &) = delete;

    // The installed state, else the process's own over appDatabase(), made on first use;
    // throws DatabaseError while the profile's database is not open.
    static ShellState &instance();
    // Replaces the process state (nullptr restores the process's own). The caller keeps ownership.
    static void setInstance(ShellState *state);

    Database &database() const { return m_db; }
    CurrentUserState &currentUser() { return m_currentUser; }
    UserRepository &users() { return m_users; }
    RoleRepository &roles() { return m_roles; }
    SettingsStore &settings() { return m_settings; }
    HasUsersState &hasUsers() { return m_hasUsers; }
    AllUsersState &allUsers() { return m_allUsers; }
    RoleListState &roleList() { return m_roleList; }
    PermissionSet &permissions() { return m_permissions; }
    BusinessProfileState &businessProfile() { return m_businessProfile; }

private:
    void usersChanged() override;
    void userAdded() override;
    void userEdited(qint64 id) override;
    void roleSaved() override;

    Database &m_db;
    CurrentUserState m_currentUser;
    RoleRepository m_roles;
    PermissionSet m_permissions;
    UserRepository m_users;
    SettingsStore m_settings;
    HasUsersState m_hasUsers;
    AllUsersState m_allUsers;
    RoleListState m_roleList;
    BusinessProfileState m_businessProfile;
};

// Whether the logged-in user of the process's shell state holds the key. Answers from the
// set already computed; false while there is none (the profile's database not open yet).
bool hasPermission(const QString &key);
