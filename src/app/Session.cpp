/*
 * Keeps the logged-in user in the shell state and its id in the profile's preferences. The state
 * is changed first and the preference second, so a database error in the preference leaves the
 * login or logout in force. Restoring goes the other way, from the remembered id to a user record
 * read anew.
 */
#include "Session.h"

#include "ShellState.h"

#include "data/PreferenceStore.h"
#include "data/ProfileKey.h"

namespace {

QString sessionUserKey()
{
    return profileKey(QStringLiteral("session_user_id"));
}

void forgetSessionUser()
{
    try {
        PreferenceStore::instance().remove(sessionUserKey());
    } catch (const DatabaseError &) {
        // The next start may find the old session; the logout itself stands.
    }
}

} // namespace

void loginAs(ShellState &state, const User &user)
{
    state.currentUser().set(user);
    try {
        PreferenceStore::instance().setInt(sessionUserKey(), user.id);
    } catch (const DatabaseError &) {
        // The user stays logged in; the remembered session keeps its previous value.
    }
}

void logout(ShellState &state)
{
    state.currentUser().set(std::nullopt);
    forgetSessionUser();
}

void restoreSession(ShellState &state)
{
    try {
        PreferenceStore &preferences = PreferenceStore::instance();
        const std::optional<bool> requireLogin =
            preferences.boolValue(profileKey(QStringLiteral("require_login_on_start")));
        // A preference that was never stored counts as true, so login is required unless the
        // profile explicitly turned it off.
        if (requireLogin.value_or(true)) {
            state.currentUser().set(std::nullopt);
            return;
        }
        const std::optional<qint64> id = preferences.intValue(sessionUserKey());
        if (!id)
            return;
        const std::optional<User> user = state.users().userById(*id);
        if (!user || !user->isActive) {
            preferences.remove(sessionUserKey());
            return;
        }
        state.currentUser().set(user);
    } catch (const DatabaseError &) {
        // Reached when reading the preferences or the user fails, and also when forgetting a stale
        // id does.
        state.currentUser().set(std::nullopt);
    }
}

void refreshCurrentUser(ShellState &state)
{
    // This refers to the value inside the state, which logout and set replace, so held must not be
    // used after either call.
    const std::optional<User> &held = state.currentUser().value();
    if (!held)
        return;
    const std::optional<User> fresh = state.users().userById(held->id);
    if (!fresh || !fresh->isActive) {
        logout(state);
        return;
    }
    state.currentUser().set(fresh);
}
