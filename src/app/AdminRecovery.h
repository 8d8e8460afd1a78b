#pragma once

#include "data/User.h"

#include <QList>
#include <QString>

#include <optional>

class ShellState;

// Recovery of administrator access with a one-time code from the administration panel: the
// two steps of the recovery dialog as service operations. Each code serves one save per
// business profile ("used_reset_codes").

// The outcome of the code step: the refusal text, or the active administrators to choose from.
struct RecoveryCodeCheck
{
    QString error;
    QList<User> administrators;
};

// Why this installation cannot recover by code (its verifying key is missing or not a valid
// key), or nothing when it can.
std::optional<QString> recoveryUnavailable();

RecoveryCodeCheck validateRecoveryCode(ShellState &state, const QString &code, const QString &accountKey);

// Checks the code again, then sets a new password and PIN for the chosen active administrator
// and remembers the code as used. Answers the refusal text, or nothing on success. Failures
// of the database or the preference store throw.
std::optional<QString> saveNewAdminCredentials(ShellState &state, const QString &code,
                                               const QString &accountKey,
                                               std::optional<qint64> administratorId,
                                               const QString &password, const QString &repeated,
                                               const QString &pin);
