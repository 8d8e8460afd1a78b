#pragma once

#include "ReportDateRangeDialog.h"

#include <functional>

class ReportPeriodState;

using ReportRangePicker = std::function<std::optional<ReportDateRange>(QWidget *parent, QDate first,
                                                                       ReportDateRange initial, QDate last)>;

// The "Personalizado" action: asks for a range of days from 1 January 2020 to a year from
// today, opening on the held period, and holds the chosen range as a custom period. A
// dismissed dialog leaves the held period as it was.
void chooseCustomReportPeriod(QWidget *parent, ReportPeriodState &state,
                              const ReportRangePicker &pick = pickReportDateRange);
