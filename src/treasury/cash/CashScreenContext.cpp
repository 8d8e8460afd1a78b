/*
 * Answers questions about the logged-in user from the shell's current state, read afresh at each
 * call.
 */
#include "CashScreenContext.h"

#include "app/ShellState.h"

bool CashScreenContext::hasPermission(const QString &key) const
{
    return shell.permissions().hasPermission(key);
}

QString CashScreenContext::userName(const QString &fallback) const
{
    const std::optional<User> &user = shell.currentUser().value();
    return user ? user->name : fallback;
}
