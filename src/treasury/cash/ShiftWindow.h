#pragma once

#include "data/CashRegister.h"
#include "data/storage/DateTime.h"

#include <optional>

class Database;

// Where a cash shift begins. All times are the machine's local wall-clock times.

// The OPEN session with the latest openedAt, or none.
std::optional<CashRegister> findOpenSession(Database &db);
// The CLOSED session with the latest closedAt, or none.
std::optional<CashRegister> latestClosedSession(Database &db);
// Local midnight of the day of the given moment.
DateTime startOfDay(DateTime at);
// Today's midnight, or the latest close when that came later today.
DateTime shiftFloor(Database &db, DateTime now);
// When a session opened now begins: one second before the earliest sale since the floor,
// so that today's sales before the opening join the new shift; now when there is none.
DateTime openingMoment(Database &db, DateTime now);
// The start of the open session's window: its openedAt when it was opened before today;
// otherwise one second before the earliest sale between the floor and its openedAt, else
// its openedAt.
DateTime sessionWindowStart(Database &db, const CashRegister &session, DateTime now);
