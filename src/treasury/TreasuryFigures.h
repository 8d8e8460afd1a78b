#pragma once

#include "data/CardTransaction.h"

#include <cmath>

// A stored amount as the summaries count it: an absent one (NaN) counts 0.
inline double amountOrZero(double amount)
{
    return std::isnan(amount) ? 0 : amount;
}

// A coupon's instalments: an absent count is 1.
inline qint64 couponInstallments(const CardTransaction &coupon)
{
    return coupon.installments == kAbsentInteger ? 1 : coupon.installments;
}
