/*
 * Converts the held period to local calendar days, hands them with the allowed span to the
 * injected picker, and turns the picked days back into a period for the shared state.
 */
#include "CustomReportPeriod.h"

#include "reports/ReportPeriodState.h"

void chooseCustomReportPeriod(QWidget *parent, ReportPeriodState &state, const ReportRangePicker &pick)
{
    const QDate today = DateTime::now().toLocalQDateTime().date();
    const ReportPeriod &held = state.value();
    const ReportDateRange initial{reportPeriodStart(held).toLocalQDateTime().date(),
                                  reportPeriodEnd(held).toLocalQDateTime().date()};
    if (const std::optional<ReportDateRange> range = pick(parent, QDate(2020, 1, 1), initial, today.addDays(365)))
        state.set(customReportPeriod(range->start, range->end));
}
