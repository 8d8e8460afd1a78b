#pragma once

#include "data/User.h"

#include <QString>

#include <optional>

class ShellState;
struct GoogleAccount;

// Whom a Google account logs in as: the user, or the refusal to show.
struct GoogleSignInUser
{
    std::optional<User> user;
    QString refusal;
};

// Only an existing active user whose e-mail equals (letter case included) the e-mail that
// Google verified; no account is created. Database failures throw DatabaseError.
GoogleSignInUser findGoogleSignInUser(ShellState &state, const GoogleAccount &account);
