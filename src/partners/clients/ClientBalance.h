#pragma once

#include "data/Client.h"

#include <QString>

// A balance below 0 is the client's credit: a credit note lowered it after the client had
// paid, and the next sale on account takes it first.
bool hasAccountCredit(const Client &client);
// The directory card's balance line: "Saldo a favor $…" of a credit, else "Deuda: $…".
QString clientBalanceLine(const Client &client);
