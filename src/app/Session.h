#pragma once

#include "data/User.h"

class ShellState;

// Logging in and out, and the session remembered per business profile ("session_user_id",
// used when "require_login_on_start" is false). Preference failures never undo a login or a
// logout.

// Sets the logged-in user, then remembers its id.
void loginAs(ShellState &state, const User &user);
// Nobody is logged in any more, then the remembered id is forgotten.
void logout(ShellState &state);
// Logs the remembered user in again when the profile allows it and the user is still active;
// forgets a remembered user that is gone or inactive. Any failure leaves nobody logged in.
void restoreSession(ShellState &state);
// Reads the logged-in user again after users or roles changed: a user that is gone or
// inactive is logged out, otherwise the fresh record replaces the held one.
void refreshCurrentUser(ShellState &state);
