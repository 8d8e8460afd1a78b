#pragma once

#include <QString>

class ShellState;

struct FactoryResetOutcome
{
    bool succeeded = false;
    // The red snack bar's text: why the reset failed, or what a stored reset could not
    // finish (a secret left in the secret store); empty when there is nothing to show.
    QString failure;
};

// Empties the profile database and seeds the initial administrator (from the installation
// settings) and a default settings record, all in one write transaction, after the logged-in
// user holding "backup.manage" confirmed with their own password; then logs out. With nobody
// logged in it does nothing. Any refusal or failure leaves everything as it was.
FactoryResetOutcome factoryReset(ShellState &state, const QString &typedPassword);
