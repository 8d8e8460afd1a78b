#pragma once

#include "ReportPeriod.h"

#include <QByteArray>

#include <optional>

class Database;

// The VAT sales book ("Libro IVA Ventas") of a period as CSV: every sale and credit note of the
// window that the seller rule lets through, oldest first, one line each with its receipt data
// and its signed amounts (a credit note's negated), then the totals. Soft-deleted sales are
// left out. Stored amounts add up in whole cents; the 1.21 split of a sale without them stays
// unrounded until it is written. Throws DatabaseError when the sales cannot be read.
QByteArray vatSalesBookCsv(Database &db, const ReportPeriod &period,
                           std::optional<qint64> onlySeller, const DateTime &generatedAt);
