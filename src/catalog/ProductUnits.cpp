/*
 * Tells units sold in fractions by a trimmed, lower-cased comparison.
 */
#include "ProductUnits.h"

bool isFractionalUnit(const QString &unit)
{
    const QString key = unit.trimmed().toLower();
    return key == QLatin1String("kg") || key == QLatin1String("litro") || key == QLatin1String("mts");
}
