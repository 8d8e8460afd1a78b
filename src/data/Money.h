#pragma once

#include <QString>

// Rounds half away from zero at the given number of decimals, judged on the exact value of
// the stored double: 0.125 gives 0.13, while 1.005 (stored just below the half) gives 1.00.
double roundHalfAwayFromZero(double value, int decimals = 2);

// The value rounded as above and written with exactly that many decimals after a point,
// without grouping ("830.50"); minus zero is written as zero.
QString formatFixed(double value, int decimals = 2);

// "$" and the amount with two decimals after a point, rounded as above, without grouping, a
// negative amount with its sign before the "$" ("$905.50", "-$12.00"); minus zero, an amount
// that rounds to zero and an amount that is not a number show "$0.00".
QString moneyText(double amount);

// An amount taken off, after a minus ("-$12.00"); a negative one is added back ("+$12.00").
QString deductionText(double amount);

// The shortest decimal text that reads back as the value, with at least one decimal and
// never an exponent ("150.0", "2.5").
QString shortestDecimalText(double value);
