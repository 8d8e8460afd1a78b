#pragma once

#include <QString>

#include <optional>

// The treasury's refusal of a typed or given amount.
inline const QString kInvalidAmountMessage = QStringLiteral("Ingrese un importe válido");

// The opening float typed by the cashier: empty is 0; a text that is not a number, or a
// negative amount, gives nothing.
std::optional<double> readOpeningFloat(const QString &text);
// An amount that must be above 0 (payments, expenses, cheques): anything else gives nothing.
std::optional<double> readPositiveAmount(const QString &text);

// Throws MessageError with kInvalidAmountMessage unless the amount is finite and at least 0
// (above 0 when zero is not allowed).
void requireValidAmount(double amount, bool zeroAllowed);
