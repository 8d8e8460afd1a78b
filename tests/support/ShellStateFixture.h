#pragma once

#include "ProfileDatabaseFixture.h"

#include "app/SecretHashing.h"
#include "app/ShellState.h"

#include "data/RoleQueries.h"
#include "data/UserQueries.h"

#include <QByteArray>

#include <sqlite3.h>

// A hashed secret with 1000 iterations: the stored form, quick enough for many test users.
inline QString quickHash(const QString &secret)
{
    const QByteArray salt = QByteArrayLiteral("sal-de-prueba-16");
    return QStringLiteral("pbkdf2$1000$%1$%2")
        .arg(QString::fromLatin1(salt.toBase64()),
             QString::fromLatin1(pbkdf2Sha256(secret, salt, 1000, 32).toBase64()));
}

// An opened profile database with the shell's state over it, installed as the process's
// shell state while it lives.
class ShellStateFixture
{
public:
    ShellStateFixture() : m_state(m_profile.db()) { ShellState::setInstance(&m_state); }
    ~ShellStateFixture() { ShellState::setInstance(nullptr); }

    ProfileDatabaseFixture &profile() { return m_profile; }
    Database &db() { return m_profile.db(); }
    ShellState &state() { return m_state; }

    // Stores a user directly, with the secrets exactly as given.
    User addUser(const QString &name, const QString &role, const QString &pinCode,
                 const std::optional<QString> &password = std::nullopt, bool active = true)
    {
        User user = initUser();
        user.name = name;
        user.email = name.toLower() + QStringLiteral("@negocio.test");
        user.role = role;
        user.pinCode = pinCode;
        user.password = password;
        user.isActive = active;
        user.companyId = companyIdValue();
        db().write([&](WriteTxn &txn) { userCollection(db()).put(txn, user); });
        return user;
    }

    // Stores a user of a new role (code: the name in upper case) holding exactly these keys.
    User addUserWithKeys(const QString &name, const QStringList &keys)
    {
        Role role = initRole();
        role.code = name.toUpper();
        role.name = name;
        role.isSystem = false;
        role.permissions = keys;
        m_profile.store(role);
        return addUser(name, role.code, quickHash(QStringLiteral("4321")));
    }

    // Rows changed in the database so far: equal before and after means nothing was written.
    qint64 totalChanges() { return sqlite3_total_changes64(db().handle()); }

private:
    ProfileDatabaseFixture m_profile;
    ShellState m_state;
};
