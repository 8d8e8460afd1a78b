/*
 * Builds a new supplier, whose balance starts at 0 instead of the absent-value default.
 */
#include "Supplier.h"

Supplier initSupplier()
{
    Supplier supplier;
    supplier.balance = 0;
    supplier.lastUpdated = DateTime::now();
    return supplier;
}
