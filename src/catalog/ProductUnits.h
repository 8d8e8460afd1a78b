#pragma once

#include <QString>

// Whether products of the unit are sold in fractions: "Kg", "Litro" and "Mts", in any case.
bool isFractionalUnit(const QString &unit);
