#pragma once

#include "data/storage/DateTime.h"

#include <QDate>

#include <optional>

enum class ReportPeriodKind { today, thisWeek, thisMonth, thisYear, custom };

// The period a report covers: a preset kind, or a custom range of whole days (from and to are
// read only for custom, each the day at 00:00).
struct ReportPeriod
{
    ReportPeriodKind kind = ReportPeriodKind::thisMonth;
    std::optional<QDate> from;
    std::optional<QDate> to;

    bool operator==(const ReportPeriod &) const = default;
};

// A custom period of the days from and to, both included.
ReportPeriod customReportPeriod(QDate from, QDate to);

// The first instant, at 00:00 local: today, this week's Monday, day 1 of the month, 1 January,
// or the custom from (day 1 of the month without it). Today is read from the clock.
DateTime reportPeriodStart(const ReportPeriod &period);
// Today at 23:59:59 for the presets and a custom period without to; else the to day at 00:00
// (callers that select by date take that day to 23:59:59 themselves).
DateTime reportPeriodEnd(const ReportPeriod &period);

// The instants a period selects, both included: from its start to the last microsecond of the
// day of its end, so that no record falls between two periods.
struct ReportWindow
{
    DateTime start;
    DateTime end;
};

ReportWindow reportPeriodWindow(const ReportPeriod &period);
// The window before: as long as the shown period (start to the end day at 23:59:59), ending
// one microsecond before the start.
ReportWindow previousReportWindow(const ReportWindow &window);
