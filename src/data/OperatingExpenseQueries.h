#pragma once

#include "data/storage/Collection.h"
#include "OperatingExpenseStorage.h"

Collection<OperatingExpense> operatingExpenseCollection(Database &db);

// date on or after the given time.
Query<OperatingExpense> filterExpensesAfter(Query<OperatingExpense> query, DateTime time);
// Newest date first.
Query<OperatingExpense> sortExpensesByDateDesc(Query<OperatingExpense> query);
// Reads only what the drawer counts: amount, category and paidFromCashRegister.
Query<OperatingExpense> onlyExpenseDrawerProperties(Query<OperatingExpense> query);
