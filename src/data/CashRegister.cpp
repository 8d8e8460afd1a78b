/*
 * Returns the bare member defaults, so initialAmount stays marked absent until the opening code
 * sets it.
 */
#include "CashRegister.h"

CashRegister initCashRegister()
{
    return CashRegister();
}
