#pragma once

#include "Outcome.h"

#include <QString>

class ShellState;

// Empties the profile database and seeds the initial administrator (from the installation
// settings) and a default settings record, all in one write transaction, after the logged-in
// user holding "backup.manage" confirmed with their own password; then logs out. With nobody
// logged in it does nothing. Any refusal or failure leaves everything as it was.
Outcome factoryReset(ShellState &state, const QString &typedPassword);
