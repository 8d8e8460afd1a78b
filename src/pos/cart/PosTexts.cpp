/*
 * Turns the counter's numbers into text, dropping the decimals when the value has no fractional
 * part.
 */
#include "PosTexts.h"

#include "data/Money.h"

#include <cmath>

namespace {

QString wholeOr(double value, int decimals)
{
    return formatFixed(value, value == std::trunc(value) ? 0 : decimals);
}

} // namespace

QString cartQuantityText(double quantity)
{
    return wholeOr(quantity, 3);
}

QString stockText(double stock)
{
    return wholeOr(stock, 1);
}
