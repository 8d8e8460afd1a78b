/*
 * Reads typed amounts and checks given ones: the readers return nothing for bad input, while
 * requireValidAmount throws.
 */
#include "TreasuryAmounts.h"

#include "app/TypedNumber.h"

#include "data/MessageError.h"

#include <cmath>

std::optional<double> readOpeningFloat(const QString &text)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    const std::optional<double> amount = parseTypedNumber(text);
    if (!amount || *amount < 0)
        return std::nullopt;
    return amount;
}

std::optional<double> readPositiveAmount(const QString &text)
{
    const std::optional<double> amount = parseTypedNumber(text);
    if (!amount || *amount <= 0)
        return std::nullopt;
    return amount;
}

void requireValidAmount(double amount, bool zeroAllowed)
{
    // The finite check is what stops NaN, for which both amount < 0 and amount == 0 are false.
    if (!std::isfinite(amount) || amount < 0 || (!zeroAllowed && amount == 0))
        throw MessageError(kInvalidAmountMessage);
}
