#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

struct OperatingExpense;
struct Sale;

// The rules by which the shift totals count money. Amounts are added in whole cents.

// The amount in cents, rounded half away from zero; an absent or non-finite amount is 0.
qint64 amountCents(double amount);
double centsAmount(qint64 cents);

// The key a sale's payment method adds to. Without an open session only cash (the method
// "efectivo" or empty, any case and blanks) has a key; the others give an empty text.
QString paymentMethodKey(const QString &method, bool withSession);

// A sale counts by its own date unless it is soft-deleted, or sent cash on delivery and not
// yet "Cobrado" (a collected one whose collection is recorded counts by that record instead).
bool saleCounts(const Sale &sale);
// What the sale's method took in: sign(total) × max(0, |total| − vouchers).
qint64 saleMethodPartCents(const Sale &sale);

// An account payment (a client's or to a supplier) moves the drawer only when made in cash;
// one stored without a method was.
bool accountPaymentMovesDrawer(const std::optional<QString> &method);

// An expense counts against the drawer only when it was paid from it.
bool expenseCountsAgainstDrawer(const OperatingExpense &expense);
// A drawer movement whose category names a withdrawal ("retiro", "caja fuerte", …).
bool isDrawerWithdrawal(const QString &category);
