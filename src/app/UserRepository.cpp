/*
 * Handles user accounts: both logins, the permission-checked create, edit and delete operations,
 * and the plain reads and writes beneath them. An administration operation first checks the actor
 * and the input, then compares against stored records, and hashes secrets just before writing. The
 * plain writes notify nobody; the operations call the listener themselves once the write has
 * returned. Logins pass through the throttle before and after checking, and upgrade a matching
 * clear secret to a hash. In the administration operations a DatabaseError becomes a refusal text.
 */
#include "UserRepository.h"

#include "AccountChangeListener.h"
#include "AsyncMutex.h"
#include "CurrentUserState.h"
#include "DefaultRoles.h"
#include "LoginThrottle.h"
#include "ParallelSecretCheck.h"
#include "PermissionCatalog.h"
#include "PermissionSet.h"
#include "PinLength.h"
#include "RoleRepository.h"
#include "SecretHashing.h"

#include "data/UserQueries.h"

#include <algorithm>

namespace {

// A stored value at the stored count whose key is random bytes: no password matches it.
const QString kUnmatchableHash =
    QStringLiteral("pbkdf2$%1$33fVXC0bEXwpG5/ctyr7FA==$5dxVit+uoQQCloo+20Mztk6DgtA2FAQPIR3Iqn04h9k=")
        .arg(kSecretIterations);

// An empty set becomes an absent value, so "no personal keys" has a single form when lists are
// compared or saved.
std::optional<QStringList> keyListOrAbsent(const QSet<QString> &keys)
{
    QStringList list = sortedCatalogueKeys(keys);
    if (list.isEmpty())
        return std::nullopt;
    return list;
}

// Brings a stored list to the form keyListOrAbsent gives the dialog's set. Duplicates and a
// different order then do not look like a permission change in updateUser.
std::optional<QStringList> storedKeyList(const std::optional<QStringList> &keys)
{
    const QStringList list = keys.value_or(QStringList());
    return keyListOrAbsent(QSet<QString>(list.begin(), list.end()));
}

Outcome refusal(const QString &text)
{
    return {false, text};
}

// The function-local static is one mutex for the whole process, so PIN attempts queue even across
// several repositories.
AsyncMutex &pinLoginTurn()
{
    static AsyncMutex turn;
    return turn;
}

const QString kBeyondOwnKeys = QStringLiteral("No podés crear ni modificar las credenciales de una cuenta "
                                              "con permisos que tu usuario no tiene.");

} // namespace

UserRepository::UserRepository(Database &db, const CurrentUserState &currentUser,
                               const PermissionSet &permissions, RoleRepository &roles,
                               AccountChangeListener &listener)
    : m_db(db), m_currentUser(currentUser), m_permissions(permissions), m_roles(roles), m_listener(listener)
{
}

QList<User> UserRepository::allUsers() const
{
    return userCollection(m_db).query().orderBy(QStringLiteral("id")).all();
}

QList<User> UserRepository::activeUsers() const
{
    return filterActiveUsers(userCollection(m_db).query()).orderBy(QStringLiteral("id")).all();
}

std::optional<User> UserRepository::userById(qint64 id) const
{
    return userCollection(m_db).get(id);
}

qint64 UserRepository::countUsers() const
{
    return userCollection(m_db).count();
}

void UserRepository::insertUser(User &user)
{
    m_db.write([&](WriteTxn &txn) { userCollection(m_db).put(txn, user); });
}

void UserRepository::saveUser(const User &user)
{
    // Works on a copy, so the caller's record stays untouched by the write.
    User stored = user;
    m_db.write([&](WriteTxn &txn) { userCollection(m_db).put(txn, stored); });
}

void UserRepository::removeUserById(qint64 id)
{
    m_db.write([&](WriteTxn &txn) { userCollection(m_db).remove(txn, id); });
}

std::optional<QString> UserRepository::findPinConflict(const QString &pin, std::optional<qint64> exceptId) const
{
    const QList<User> users = activeUsers();
    const bool taken = std::any_of(users.begin(), users.end(), [&](const User &u) {
        // With no exceptId the first test is true for every user, since an id never equals an
        // empty optional. The PIN is verified against each stored value in turn, stopping at the
        // first match.
        return u.id != exceptId && verifySecret(pin, u.pinCode);
    });
    if (!taken)
        return std::nullopt;
    return QStringLiteral("El PIN ya está en uso por otro usuario activo.");
}

QCoro::Task<PinLoginResult> UserRepository::findUserByPin(QString pin)
{
    // Each attempt meets the wait that the ones before it earned.
    const AsyncMutex::Guard turn = co_await pinLoginTurn().lock();
    try {
        // Checked only once the turn is held. A refusal here is not recorded as another failed
        // attempt.
        if (std::optional<QString> wait = loginWaitRefusal())
            co_return PinLoginResult{std::nullopt, *wait};
        const QList<User> active = activeUsers();
        QList<std::optional<QString>> stored;
        // The list follows the order of the active users; the loop below relies on accepted[i]
        // belonging to active[i].
        for (const User &user : active)
            stored.append(user.pinCode);
        const QList<bool> accepted = co_await verifySecretsInParallel(pin, std::move(stored));

        QList<User> matches;
        for (qsizetype i = 0; i < active.size(); ++i) {
            if (accepted[i])
                matches.append(active[i]);
        }
        // Several matches fail just like none, because the PIN then does not say who is logging
        // in. Both count as a failed attempt.
        if (matches.size() != 1) {
            recordFailedLogin();
            co_return PinLoginResult{
                std::nullopt, matches.isEmpty() ? QStringLiteral("PIN incorrecto o usuario inactivo")
                                                : QStringLiteral("Este PIN está asignado a más de un usuario. "
                                                                 "Solicitá al administrador que lo regenere.")};
        }
        User user = matches.first();
        // The typed PIN has just been verified against the stored value, so its hash can replace
        // the clear one without changing what the user types.
        if (!isHashedSecret(user.pinCode)) {
            user.pinCode = hashSecret(pin);
            saveUser(user);
            m_listener.usersChanged();
        }
        // Comes after the rewrite: if saving throws, the login is refused and no success is
        // recorded.
        recordSuccessfulLogin();
        co_return PinLoginResult{user, QString()};
    } catch (const DatabaseError &e) {
        co_return PinLoginResult{std::nullopt, QStringLiteral("No se pudo iniciar sesión: ") + e.message()};
    }
}

// Unlike findUserByPin, this catches no DatabaseError; resetFromLogin wraps the call for that
// reason. The e-mail is used as given, so trimming is the caller's task.
LoginResult UserRepository::loginWithEmail(const QString &email, const QString &password)
{
    if (std::optional<QString> wait = loginWaitRefusal())
        return {std::nullopt, *wait};
    std::optional<User> user =
        filterUsersByEmail(filterActiveUsers(userCollection(m_db).query()), email).first();
    // An unknown e-mail and an account without a password both end up as an absent value here.
    const std::optional<QString> stored = user ? user->password : std::nullopt;
    // Without a hashed value to check, one derivation all the same: the time taken does not
    // tell known e-mails from unknown ones.
    if (!isHashedSecret(stored))
        verifySecret(password, kUnmatchableHash);
    if (!user || !verifySecret(password, stored)) {
        recordFailedLogin();
        // The empty message separates wrong credentials from a throttle refusal, which carries its
        // own text.
        return {};
    }
    if (!isHashedSecret(user->password)) {
        user->password = hashSecret(password);
        saveUser(*user);
        m_listener.usersChanged();
    }
    recordSuccessfulLogin();
    return {user, QString()};
}

std::optional<QString> UserRepository::refuseUnlessUserManager() const
{
    if (m_permissions.hasPermission(QStringLiteral("users.manage")))
        return std::nullopt;
    return QStringLiteral("No tenés permiso para administrar usuarios.");
}

bool UserRepository::actorIsAdmin() const
{
    // Without a logged-in user the answer is false, so the stricter rules for non-administrators
    // apply.
    const std::optional<User> &actor = m_currentUser.value();
    return actor && isAdmin(*actor);
}

bool UserRepository::isLoggedIn(qint64 id) const
{
    const std::optional<User> &actor = m_currentUser.value();
    return actor && actor->id == id;
}

// Works out the account's effective keys and tests that they are a subset of the actor's. An
// account with keys A and B fails for an actor holding only A; equal sets pass. An absent
// permission set on the actor's side fails as well.
bool UserRepository::actorHoldsEveryKeyOf(const User &account) const
{
    const std::optional<QSet<QString>> &own = m_permissions.value();
    const QSet<QString> keys = computePermissionSet(account, m_roles);
    return own && own->contains(keys);
}

bool UserRepository::roleGrantsAll(const QString &code) const
{
    // The administrator code is decided without a lookup, so the answer does not depend on a
    // stored role record. Any other code without a record grants nothing in full.
    if (code == kAdminRoleCode)
        return true;
    const std::optional<Role> role = m_roles.findRoleByCode(code);
    return role && role->grantsAll;
}

bool UserRepository::mayCreateWithRole(const QString &code) const
{
    if (actorIsAdmin())
        return true;
    // A temporary account, never saved, carries the role through the same key check that
    // createUser applies.
    User account = initUser();
    account.role = code;
    return !roleGrantsAll(code) && actorHoldsEveryKeyOf(account);
}

Outcome UserRepository::createUser(const QString &name, const QString &email,
                                           const QString &password, const QString &pin,
                                           const std::optional<QString> &role)
{
    if (std::optional<QString> refused = refuseUnlessUserManager())
        return refusal(*refused);
    const QString trimmedName = name.trimmed();
    const QString trimmedEmail = email.trimmed();
    const QString trimmedPin = pin.trimmed();
    if (trimmedName.isEmpty() || trimmedEmail.isEmpty() || password.isEmpty())
        return refusal(QStringLiteral("Nombre, email y contraseña son obligatorios."));
    if (!role || role->isEmpty())
        return refusal(QStringLiteral("Seleccioná un rol."));
    if (trimmedPin.size() < kMinPinLength)
        return refusal(QStringLiteral("El PIN debe tener al menos %1 dígitos.").arg(kMinPinLength));
    try {
        // Tested ahead of the key comparison so that a full-access role gets its own, clearer
        // refusal.
        if (!actorIsAdmin() && roleGrantsAll(*role))
            return refusal(QStringLiteral("Solo un Administrador puede asignar un rol con acceso total."));
        User user = initUser();
        user.name = trimmedName;
        user.email = trimmedEmail;
        user.role = *role;
        user.companyId = companyIdValue();
        // The role must already be set on the user, since the keys are computed from it.
        if (!actorIsAdmin() && !actorHoldsEveryKeyOf(user))
            return refusal(kBeyondOwnKeys);
        // Runs after the cheaper refusals, because it may verify the PIN against every active
        // user.
        if (std::optional<QString> conflict = findPinConflict(trimmedPin, std::nullopt))
            return refusal(*conflict);

        user.password = hashSecret(password);
        user.pinCode = hashSecret(trimmedPin);
        insertUser(user);
    } catch (const DatabaseError &e) {
        return refusal(e.message());
    }
    // Reached only when the insert has returned, so the listener never hears of an account that
    // failed to save.
    m_listener.userAdded();
    return {true, QString()};
}

Outcome UserRepository::updateUser(const User &user, const UserEdit &edit)
{
    if (std::optional<QString> refused = refuseUnlessUserManager())
        return refusal(*refused);
    const QString name = edit.name.trimmed();
    const QString email = edit.email.trimmed();
    const QString pin = edit.pin.trimmed();
    if (name.isEmpty() || email.isEmpty())
        return refusal(QStringLiteral("Nombre y email no pueden estar vacíos."));
    // An empty PIN means "keep the stored one" and so escapes the length rule.
    if (!pin.isEmpty() && pin.size() < kMinPinLength)
        return refusal(QStringLiteral("El PIN debe tener al menos %1 dígitos.").arg(kMinPinLength));

    const bool editingSelf = isLoggedIn(user.id);
    try {
        // The record is read afresh and the caller's copy serves only for its id. Fields the
        // dialog does not carry therefore keep their current stored values.
        std::optional<User> stored = userById(user.id);
        if (!stored)
            return refusal(QStringLiteral("El usuario ya no existe."));
        // Without this check the record could be saved with no PIN at all; the hashing further
        // down also relies on there being one.
        if (pin.isEmpty() && stored->pinCode.isEmpty())
            return refusal(QStringLiteral("Definí un PIN de caja."));

        User changed = *stored;
        changed.name = name;
        changed.email = email;
        // The role sent for one's own account is ignored rather than refused, so the rest of the
        // edit still goes through.
        changed.role = editingSelf ? stored->role : edit.role;
        changed.permissionExtras = keyListOrAbsent(edit.extraKeys);
        changed.permissionDenies = keyListOrAbsent(edit.deniedKeys);
        if (!actorIsAdmin()) {
            // The name is left out on purpose of the rule: a user manager may rename any account,
            // while e-mail, password and PIN decide who can log in. The e-mail comparison is
            // exact, so a change of letter case counts.
            const bool credentialsChange = email != stored->email || !edit.newPassword.isEmpty() || !pin.isEmpty();
            const bool roleChange = changed.role != stored->role;
            if (isAdmin(*stored) && (credentialsChange || roleChange)) {
                return refusal(QStringLiteral("Solo un Administrador puede cambiar las credenciales "
                                              "o el rol de un Administrador."));
            }
            // Both sides are in normalised form, so saving the dialog with unchanged permissions
            // passes even if the stored list has another order.
            if (roleChange || changed.permissionExtras != storedKeyList(stored->permissionExtras)
                || changed.permissionDenies != storedKeyList(stored->permissionDenies)) {
                return refusal(QStringLiteral("Solo un Administrador puede cambiar roles o permisos personalizados."));
            }
            // The stored record is enough here: role and personal permissions were just shown to
            // be unchanged, so its keys are those the account will keep.
            if (credentialsChange && !actorHoldsEveryKeyOf(*stored))
                return refusal(kBeyondOwnKeys);
        }
        if (!pin.isEmpty()) {
            // The account's own id is excluded, so typing its current PIN again is not a conflict.
            if (std::optional<QString> conflict = findPinConflict(pin, user.id))
                return refusal(*conflict);
        }

        if (!edit.newPassword.isEmpty())
            changed.password = hashSecret(edit.newPassword);
        // A new PIN is hashed; a blank one leaves a hashed value alone, but takes the chance to
        // hash a value still stored in the clear.
        if (!pin.isEmpty())
            changed.pinCode = hashSecret(pin);
        else if (!isHashedSecret(stored->pinCode))
            changed.pinCode = hashSecret(stored->pinCode);
        saveUser(changed);
    } catch (const DatabaseError &e) {
        return refusal(e.message());
    }
    m_listener.userEdited(user.id);
    return {true, QStringLiteral("Usuario \"%1\" actualizado con éxito.").arg(name)};
}

std::optional<QString> UserRepository::checkDeleteUser(const User &user) const
{
    if (std::optional<QString> refused = refuseUnlessUserManager())
        return refused;
    if (isLoggedIn(user.id))
        return QStringLiteral("No podés eliminar tu propia cuenta.");
    // The stored record decides: the caller's copy may predate a promotion to administrator.
    const std::optional<User> stored = userById(user.id);
    if (!stored)
        return QStringLiteral("El usuario ya no existe.");
    if (!isAdmin(*stored))
        return std::nullopt;
    const QList<User> active = activeUsers();
    const auto activeAdmins = std::count_if(active.begin(), active.end(),
                                            [](const User &u) { return isAdmin(u); });
    // The target may be part of this count, so two active administrators are needed before one can
    // go. This holds for administrators acting on others too, and is tested before the actor's own
    // role.
    if (activeAdmins <= 1) {
        return QStringLiteral("No es posible eliminar al único Administrador activo. "
                              "Creá o asigná otro Administrador primero.");
    }
    if (!actorIsAdmin())
        return QStringLiteral("Solo un Administrador puede eliminar a un Administrador.");
    return std::nullopt;
}

Outcome UserRepository::deleteUser(const User &user)
{
    try {
        // The check reads the database and sits inside the try with the removal, so a failure in
        // either becomes a refusal and the listener is not called.
        if (std::optional<QString> refused = checkDeleteUser(user))
            return refusal(*refused);
        removeUserById(user.id);
    } catch (const DatabaseError &e) {
        return refusal(e.message());
    }
    m_listener.usersChanged();
    return {true, QStringLiteral("Usuario \"%1\" eliminado correctamente.").arg(user.name)};
}
