#pragma once

#include "CashRegisterStorage.h"
#include "data/storage/Collection.h"

Collection<CashRegister> cashRegisterCollection(Database &db);

// status equals the text exactly: "OPEN" or "CLOSED".
Query<CashRegister> filterCashRegistersByStatus(Query<CashRegister> query, const QString &status);
// Latest closedAt first; sessions not yet closed come last.
Query<CashRegister> sortCashRegistersByClosedDesc(Query<CashRegister> query);
// Latest openedAt first.
Query<CashRegister> sortCashRegistersByOpenedDesc(Query<CashRegister> query);
