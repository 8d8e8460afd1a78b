#pragma once

#include "ReportPeriod.h"
#include "SalesAnalytics.h"

#include <QByteArray>

// The profitability report of a period as a CSV file for a spreadsheet: the title block, the
// financial summary, the profitability by category and by product (every product sold) and
// the client ranking. UTF-8 without byte order mark, "," between fields; amounts unrounded.
QByteArray profitabilityCsv(const ReportPeriod &period, const SalesAnalytics &analytics,
                            const DateTime &issuedAt);
