/*
 * Starts a new expense from the stored-record defaults, changing only paidFromCashRegister.
 */
#include "OperatingExpense.h"

OperatingExpense initOperatingExpense()
{
    OperatingExpense expense;
    expense.paidFromCashRegister = true;
    return expense;
}
