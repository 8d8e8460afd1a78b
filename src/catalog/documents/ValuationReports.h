#pragma once

#include "catalog/inventory/StockValuation.h"

#include <QByteArray>

class DateTime;

// The valuation as a comma-separated report (UTF-8 without a byte order mark, CRLF rows):
// title, date, filters, one row per valued item and the totals, numbers unrounded.
QByteArray valuationCsv(const StockValuation &valuation, const ValuationFilters &filters, const DateTime &at);

// The valuation as an A4 report: heading, date, filters, the item table and the totals.
QByteArray valuationPdf(const StockValuation &valuation, const ValuationFilters &filters, const DateTime &at);
