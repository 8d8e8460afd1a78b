/*
 * Replaces the struct's absent markers only where a new coupon has a real starting value;
 * grossAmount and netAmount keep theirs.
 */
#include "CardTransaction.h"

CardTransaction initCardTransaction()
{
    CardTransaction transaction;
    transaction.commissionAmount = 0;
    transaction.commissionRate = 0;
    transaction.installments = 1;
    transaction.status = QStringLiteral("pending");
    transaction.taxWithholdingAmount = 0;
    return transaction;
}
