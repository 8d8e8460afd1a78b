/*
 * Matches a Google account to a stored user by e-mail; each result holds either the user or a
 * refusal text, not both.
 */
#include "GoogleSignInUser.h"

#include "GoogleSignIn.h"

#include "app/ShellState.h"

GoogleSignInUser findGoogleSignInUser(ShellState &state, const GoogleAccount &account)
{
    const QString email = account.email.value_or(QString());
    // Comes before the look-up, so an unverified address costs no database read and reveals
    // nothing about who is registered.
    if (!account.emailVerified)
        return {std::nullopt,
                QStringLiteral("Google no verificó el email %1. Verificalo en tu cuenta "
                               "de Google y volvé a intentar.")
                    .arg(email)};
    for (const User &user : state.users().allUsers()) {
        if (user.email != email)
            continue;
        // The first match decides: an inactive user ends the search here.
        if (!user.isActive)
            return {std::nullopt,
                    QStringLiteral("El usuario %1 está desactivado. Consultá con un "
                                   "administrador.")
                        .arg(email)};
        return {user, QString()};
    }
    return {std::nullopt,
            QStringLiteral("No hay ningún usuario con el email %1. Pedile a un "
                           "administrador que te dé de alta.")
                .arg(email)};
}
