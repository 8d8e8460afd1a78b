#pragma once

#include "ui/ConfirmDialog.h"

#include <QDate>

#include <optional>

class QCalendarWidget;
class QLabel;

// A range of whole days, start not after end.
struct ReportDateRange
{
    QDate start;
    QDate end;

    bool operator==(const ReportDateRange &) const = default;
};

// A calendar that picks a range of days: the first click picks the start, the second the end
// (a day before the start picks a new start). Only days from first to last are selectable.
class ReportDateRangeDialog final : public ConfirmDialog
{
    Q_OBJECT

public:
    ReportDateRangeDialog(QWidget *parent, QDate first, ReportDateRange initial, QDate last);

    ReportDateRange range() const { return m_range; }
    // What a click on the day does.
    void pickDay(QDate day);

private:
    void showRange();

    QCalendarWidget *m_calendar;
    QLabel *m_rangeLabel;
    ReportDateRange m_range;
    bool m_pickingEnd = false;
};

// Shows the range dialog over parent: the chosen range, or nothing when it is dismissed.
std::optional<ReportDateRange> pickReportDateRange(QWidget *parent, QDate first,
                                                   ReportDateRange initial, QDate last);
