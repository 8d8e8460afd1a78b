#pragma once

#include "ShiftTotalsMap.h"

#include "data/CashRegister.h"
#include "data/storage/DateTime.h"

#include <optional>

class Database;

// Adds up the money dated at or after windowStart. With the open session: the fourteen
// figures by method, the cash collections and supplier payments, drawer movements and the
// expected cash (never below 0). Without one: the twelve figures of the sales made before the opening.
ShiftTotalsMap computeShiftTotals(Database &db, const std::optional<CashRegister> &session,
                                  DateTime windowStart);
