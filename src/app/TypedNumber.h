#pragma once

#include <QString>

#include <optional>

// Reads an amount or quantity as an Argentine writes it: optional blanks around it, an
// optional sign, digits and marks, no exponent.
// - Both marks: the last one is the decimal mark and the other groups thousands before it
//   ("10.000,50", "10,000.50").
// - Only points: points between groups of exactly three digits after a first group of one to
//   three digits not starting with 0 group thousands ("10.000", "1.250.000"); otherwise a
//   single point is the decimal mark ("4500.00", "1.5", "0.500").
// - A lone comma is the decimal mark ("0,5", "1234,50").
// Grouping that breaks those groups ("1.23,5", "1.500.50"), two commas without a point,
// letters, "nan", "inf" and an empty text are not numbers.
std::optional<double> parseTypedNumber(const QString &text);

// The message for a typed text that is not a number.
QString notANumberMessage(const QString &text);
