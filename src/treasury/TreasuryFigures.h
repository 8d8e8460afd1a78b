#pragma once

#include <cmath>

// A stored amount as the summaries count it: an absent one (NaN) counts 0.
inline double amountOrZero(double amount)
{
    return std::isnan(amount) ? 0 : amount;
}
