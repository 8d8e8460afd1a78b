/*
 * Looks up an amount by linear scan; the first match wins.
 */
#include "ShiftTotalsMap.h"

std::optional<double> ShiftTotalsMap::find(const QString &key) const
{
    for (const ShiftTotalsEntry &entry : entries) {
        if (entry.key == key)
            return entry.amount;
    }
    return std::nullopt;
}
