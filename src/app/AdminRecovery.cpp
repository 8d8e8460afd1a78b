/*
 * Checks a recovery code, lists the administrators it may be used for, and stores new credentials
 * for the chosen one. Both steps go through validateRecoveryCode(), so the save repeats every
 * check of the first step. The state shared between them is a list of digests of used codes in the
 * preference store, kept per business profile. It is read during validation and extended only
 * after the user record has been saved.
 */
#include "AdminRecovery.h"

#include "DefaultRoles.h"
#include "PinLength.h"
#include "RecoveryCodes.h"
#include "SecretHashing.h"
#include "ShellState.h"

#include "data/PreferenceStore.h"
#include "data/ProfileKey.h"

#include <QRegularExpression>

namespace {

// Reading and writing the list both take the key from here, so they cannot drift apart.
QString usedCodesKey()
{
    return profileKey(QStringLiteral("used_reset_codes"));
}

// A profile that has no list yet counts as having used no codes.
QStringList usedCodes()
{
    return PreferenceStore::instance().stringListValue(usedCodesKey()).value_or(QStringList());
}

} // namespace

std::optional<QString> recoveryUnavailable()
{
    if (recoveryCodesConfigured())
        return std::nullopt;
    return QStringLiteral("La recuperación por código no está configurada en esta instalación.");
}

// Answers the first refusal that applies. An empty error means success, and the administrators
// list is then not empty.
RecoveryCodeCheck validateRecoveryCode(ShellState &state, const QString &code, const QString &accountKey)
{
    if (std::optional<QString> unavailable = recoveryUnavailable())
        return {*unavailable, {}};
    const QString trimmed = code.trimmed();
    if (accountKey.trimmed().isEmpty())
        return {QStringLiteral("No se encontró la clave de licencia local."), {}};
    if (!trimmed.toUpper().startsWith(QStringLiteral("RST-")))
        return {QStringLiteral("El código debe empezar con RST-."), {}};
    // Looked up before verification so that a spent code gets its own message even when it has
    // also expired. Text that does not parse skips this test and is left to verifyRecoveryCode().
    const std::optional<RecoveryCode> parsed = parseRecoveryCode(trimmed);
    if (parsed && usedCodes().contains(recoveryCodeDigest(*parsed)))
        return {QStringLiteral("Este código ya se usó. Generá uno nuevo en el panel."), {}};
    if (!verifyRecoveryCode(trimmed, accountKey))
        return {QStringLiteral("Código inválido, expirado o de otra licencia."), {}};

    QList<User> administrators;
    for (const User &user : state.allUsers().value()) {
        if (user.isActive && isAdmin(user))
            administrators.append(user);
    }
    if (administrators.isEmpty())
        return {QStringLiteral("No hay usuarios administradores activos."), {}};
    return {QString(), administrators};
}

std::optional<QString> saveNewAdminCredentials(ShellState &state, const QString &code,
                                               const QString &accountKey,
                                               std::optional<qint64> administratorId,
                                               const QString &password, const QString &repeated,
                                               const QString &pin)
{
    // The code may have been spent, or may have expired, since the dialog's first step.
    const RecoveryCodeCheck check = validateRecoveryCode(state, code, accountKey);
    if (!check.error.isEmpty())
        return check.error;
    const QString trimmedPin = pin.trimmed();
    // The stored record decides, not a list read earlier.
    std::optional<User> administrator;
    if (administratorId)
        administrator = state.users().userById(*administratorId);
    // A missing id, an unknown user, a deactivated one and one who lost the role all end in the
    // same refusal.
    if (!administrator || !administrator->isActive || !isAdmin(*administrator))
        return QStringLiteral("Elegí el administrador a recuperar.");
    // The password is taken as typed, outer spaces included, whereas the PIN is trimmed before it
    // is tested and hashed.
    if (password.size() < 6)
        return QStringLiteral("La clave debe tener al menos 6 caracteres.");
    if (repeated != password)
        return QStringLiteral("Las claves no coinciden.");
    static const QRegularExpression pinPattern(
        QStringLiteral("^\\d{%1,%2}$").arg(kMinPinLength).arg(kMaxPinLength));
    if (!pinPattern.match(trimmedPin).hasMatch())
        return QStringLiteral("El PIN debe tener entre %1 y %2 dígitos.")
            .arg(kMinPinLength)
            .arg(kMaxPinLength);

    // Everything that can refuse has been tested by now, so a refusal leaves the stored user
    // unchanged.
    administrator->password = hashSecret(password);
    administrator->pinCode = hashSecret(trimmedPin);
    state.users().saveUser(*administrator);
    // Drops the cached user list, which may still hold the old hashes.
    state.allUsers().invalidate();

    // Done after the save, so if saving throws, the code has not been recorded as used. The list
    // holds a digest, not the code's text.
    const QString digest = recoveryCodeDigest(*parseRecoveryCode(code));
    QStringList used = usedCodes();
    if (!used.contains(digest)) {
        used.append(digest);
        PreferenceStore::instance().setStringList(usedCodesKey(), used);
    }
    return std::nullopt;
}
