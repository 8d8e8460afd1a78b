#pragma once

#include "Outcome.h"

#include "data/User.h"

#include <QCoroTask>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class AccountChangeListener;
class CurrentUserState;
class Database;
class PermissionSet;
class RoleRepository;

// The answer of a PIN or e-mail login: the user, or none with the message to show (empty
// when the screen's own text for wrong credentials applies).
struct LoginResult
{
    std::optional<User> user;
    QString message;
};
using PinLoginResult = LoginResult;

// What the edit dialog hands over for one user. Empty password and PIN keep the stored ones.
struct UserEdit
{
    QString name;
    QString email;
    QString newPassword;
    QString pin;
    QString role;
    QSet<QString> extraKeys;
    QSet<QString> deniedKeys;
};

// Reads and writes the User records of the open profile; keeps no cache. The administration
// operations check their permissions here: "users.manage" for all of them, and an
// administrator for changing an administrator's credentials or role, removing an
// administrator, and giving roles, full access or personal permissions. A non-administrator
// creates an account, or changes its e-mail, password or PIN, only when every key of that
// account is one of their own. The logged-in user and its permissions say who acts; the
// listener hears of every write.
class UserRepository
{
public:
    UserRepository(Database &db, const CurrentUserState &currentUser, const PermissionSet &permissions,
                   RoleRepository &roles, AccountChangeListener &listener);

    QList<User> allUsers() const; // id order
    QList<User> activeUsers() const;
    std::optional<User> userById(qint64 id) const;
    qint64 countUsers() const;

    // Each write is one write transaction of its own.
    void insertUser(User &user);
    void saveUser(const User &user);
    void removeUserById(qint64 id);

    // The refusal when another active user (not the one with exceptId) holds the PIN. The
    // text never shows the PIN.
    std::optional<QString> findPinConflict(const QString &pin, std::optional<qint64> exceptId) const;

    // Both logins are refused unchecked while failed attempts make the user wait, and count
    // into that wait (LoginThrottle).
    //
    // The one active user whose PIN matches; every active user is checked. The users are read
    // here, their PINs verified in parallel off this thread, and the answer decided back here.
    // A PIN stored in the clear is rewritten hashed. Attempts run one after another. Never
    // throws: a database failure is the message. The repository must outlive the task.
    QCoro::Task<PinLoginResult> findUserByPin(QString pin);
    // The active user with exactly this e-mail whose password matches. A password stored in
    // the clear is rewritten hashed. An unknown e-mail costs one derivation all the same.
    LoginResult loginWithEmail(const QString &email, const QString &password);

    // Whether the logged-in user may create an account of that role: an administrator any,
    // anyone else one that neither grants all nor holds a key they lack.
    bool mayCreateWithRole(const QString &code) const;
    Outcome createUser(const QString &name, const QString &email, const QString &password,
                               const QString &pin, const std::optional<QString> &role);
    // Edits the stored record with the id of the given user. One's own role never changes here.
    Outcome updateUser(const User &user, const UserEdit &edit);
    // The check run before asking for confirmation: the refusal, or nothing.
    std::optional<QString> checkDeleteUser(const User &user) const;
    // Checks again, then removes the user for good.
    Outcome deleteUser(const User &user);

private:
    std::optional<QString> refuseUnlessUserManager() const;
    bool actorIsAdmin() const;
    bool actorHoldsEveryKeyOf(const User &account) const;
    bool isLoggedIn(qint64 id) const;
    bool roleGrantsAll(const QString &code) const;

    Database &m_db;
    const CurrentUserState &m_currentUser;
    const PermissionSet &m_permissions;
    RoleRepository &m_roles;
    AccountChangeListener &m_listener;
};
