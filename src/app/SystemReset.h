#pragma once

#include "Outcome.h"

#include <QString>

class ShellState;
class WriteTxn;

// Empties every collection of the profile database, in the order the database opened them,
// inside the caller's write transaction.
void clearAllCollections(WriteTxn &txn);

// The reset from the login screen: with the e-mail and password of an active administrator,
// empties the whole database in one write transaction and logs out, so that the login gate
// turns to the setup wizard. Preferences and the database file stay. The credentials are
// checked as a login, so they count into the wait after failed logins.
Outcome resetFromLogin(ShellState &state, const QString &email, const QString &password);
