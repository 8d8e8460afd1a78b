#pragma once

#include <QString>

// Numbers as the counter shows them.

// A quantity with a fractional part with three decimals ("0.250"), a whole one without ("2").
QString cartQuantityText(double quantity);
// A stock with a fractional part with one decimal ("2.5"), a whole one without ("3").
QString stockText(double stock);
