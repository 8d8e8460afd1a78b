/*
 * Wipes the database and leaves it with one administrator and one settings record. The checks run
 * first, then both new records are built in memory, and only then does a single transaction clear
 * and refill the collections. After the commit the cached state is invalidated and the session
 * ended, in that order.
 */
#include "FactoryReset.h"

#include "DefaultRoles.h"
#include "InstallationSettings.h"
#include "NewBusiness.h"
#include "SecretHashing.h"
#include "Session.h"
#include "ShellState.h"
#include "SystemReset.h"

#include "data/BusinessProfileQueries.h"
#include "data/UserQueries.h"

namespace {

User seededAdministrator(const InstallationSettings &installation)
{
    User admin = initUser();
    admin.name = QStringLiteral("Administrador");
    admin.email = installation.defaultAdminEmail;
    // Password and PIN are stored only as hashes, the form verifySecret is given when a typed
    // password is checked.
    admin.password = hashSecret(installation.defaultAdminPassword);
    admin.pinCode = hashSecret(installation.defaultAdminPin);
    admin.role = kAdminRoleCode;
    admin.companyId = companyIdValue();
    return admin;
}

} // namespace

Outcome factoryReset(ShellState &state, const QString &typedPassword)
{
    // A copy, so the password check does not depend on the state holder keeping its value.
    const std::optional<User> user = state.currentUser().value();
    if (!user)
        return {};
    if (!state.permissions().hasPermission(QStringLiteral("backup.manage")))
        return {false, QStringLiteral("No tenés permiso para restablecer el sistema.")};
    if (!verifySecret(typedPassword, user->password))
        return {false, QStringLiteral("Contraseña incorrecta. No se realizó ningún cambio.")};

    // Checked before anything is erased: without these three values the emptied database would
    // have no administrator able to log in.
    const InstallationSettings &installation = InstallationSettings::instance();
    if (installation.defaultAdminEmail.isEmpty() || installation.defaultAdminPassword.isEmpty()
        || installation.defaultAdminPin.isEmpty()) {
        const QString reason = installation.problem.isEmpty()
                                   ? QStringLiteral("faltan los datos del administrador inicial en el archivo de instalación.")
                                   : installation.problem;
        return {false, QStringLiteral("No se pudo restablecer el sistema: ") + reason};
    }
    User admin = seededAdministrator(installation);
    BusinessProfile settings = newBusinessProfile();
    QString warning;
    try {
        // Clearing has to come first, or it would erase the two new records as well. With all
        // three steps in one transaction, a failure cannot leave a database without users.
        state.database().write([&](WriteTxn &txn) {
            clearAllCollections(txn);
            userCollection(state.database()).put(txn, admin);
            businessProfileCollection(state.database()).put(txn, settings);
        });
    } catch (const AfterCommitError &e) {
        warning = e.message(); // the reset is stored: the session still ends below
    } catch (const DatabaseError &e) {
        return {false, QStringLiteral("No se pudo restablecer el sistema: ") + e.message()};
    }
    // These holders may still have values from before the reset, so they are dropped before the
    // logout.
    state.businessProfile().invalidate();
    state.allUsers().invalidate();
    state.hasUsers().invalidate();
    state.roleList().invalidate();
    logout(state);
    return {true, warning};
}
