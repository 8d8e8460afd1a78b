#pragma once

#include <QString>

#include <optional>

// Reads a number the user typed: optional blanks around it, an optional sign, digits with at
// most one decimal mark (a comma or a point), no grouping and no exponent. "1500,50" reads
// 1500.5; "1.234,5", "1.500.50", "abc", "nan", "inf" and an empty text are not numbers.
std::optional<double> parseTypedNumber(const QString &text);

// The message for a typed text that is not a number.
QString notANumberMessage(const QString &text);
