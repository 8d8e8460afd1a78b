/*
 * Turns a report period into instants of local time. A preset is resolved against the clock at
 * each call, while a custom period uses its own days where it has them. reportPeriodWindow builds
 * on the start and end functions, and previousReportWindow expects a window of that form.
 */
#include "ReportPeriod.h"

namespace {

QDate today()
{
    return DateTime::now().toLocalQDateTime().date();
}

DateTime dayStart(QDate day)
{
    return DateTime::fromLocal(day.year(), day.month(), day.day());
}

QDate firstOfMonth(QDate day)
{
    return QDate(day.year(), day.month(), 1);
}

} // namespace

ReportPeriod customReportPeriod(QDate from, QDate to)
{
    return ReportPeriod{ReportPeriodKind::custom, from, to};
}

DateTime reportPeriodStart(const ReportPeriod &period)
{
    const QDate now = today();
    switch (period.kind) {
    case ReportPeriodKind::today:
        return dayStart(now);
    case ReportPeriodKind::thisWeek:
        // Qt counts Monday as 1 and Sunday as 7: on a Thursday (4) this goes back 3 days, on a
        // Sunday 6.
        return dayStart(now.addDays(1 - now.dayOfWeek()));
    case ReportPeriodKind::thisMonth:
        return dayStart(firstOfMonth(now));
    case ReportPeriodKind::thisYear:
        return dayStart(QDate(now.year(), 1, 1));
    case ReportPeriodKind::custom:
        break;
    }
    return dayStart(period.from.value_or(firstOfMonth(now)));
}

DateTime reportPeriodEnd(const ReportPeriod &period)
{
    if (period.kind == ReportPeriodKind::custom && period.to)
        return dayStart(*period.to);
    const QDate now = today();
    return DateTime::fromLocal(now.year(), now.month(), now.day(), 23, 59, 59);
}

ReportWindow reportPeriodWindow(const ReportPeriod &period)
{
    // Reducing the end to its day first makes an end at 00:00 and one at 23:59:59 give the same
    // last microsecond.
    const QDate endDay = reportPeriodEnd(period).toLocalQDateTime().date();
    return {reportPeriodStart(period), dayStart(endDay.addDays(1)).addMicroseconds(-1)};
}

ReportWindow previousReportWindow(const ReportWindow &window)
{
    constexpr qint64 secondFraction = 999999;
    // For one 24-hour day the length is 86399 seconds.
    const qint64 length = window.end.microsecondsSinceEpoch() - secondFraction
                          - window.start.microsecondsSinceEpoch();
    return {window.start.addMicroseconds(-length), window.start.addMicroseconds(-1)};
}
