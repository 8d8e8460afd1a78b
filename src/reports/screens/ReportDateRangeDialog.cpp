/*
 * Lets the user pick a range of whole days on a calendar. The constructor brings the initial range
 * inside the selectable days; from then on a click on a day goes to pickDay, which changes the
 * range and has showRange repaint the calendar and the label from it. pickReportDateRange runs the
 * dialog modally and reads the range once it is accepted.
 */
#include "ReportDateRangeDialog.h"

#include "ui/ModalDialog.h"
#include "ui/ThemeStyle.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QTextCharFormat>

#include <algorithm>

namespace {

// std::clamp needs first not after last, so callers must pass the limits in that order.
QDate clampedDay(QDate day, QDate first, QDate last)
{
    return std::clamp(day, first, last);
}

} // namespace

ReportDateRangeDialog::ReportDateRangeDialog(QWidget *parent, QDate first, ReportDateRange initial,
                                             QDate last)
    : ConfirmDialog(parent, QStringLiteral("Elegí el período"), QStringLiteral("Cancelar"),
                    QStringLiteral("Aceptar"), IconKind::Insights),
      m_calendar(new QCalendarWidget(this)),
      m_rangeLabel(new QLabel(this))
{
    m_range.start = clampedDay(initial.start, first, last);
    // An end before the start is raised to the start: 10 to 5 becomes the single day 10.
    m_range.end = clampedDay(std::max(initial.end, initial.start), first, last);
    m_calendar->setObjectName(QStringLiteral("rangeCalendar"));
    m_calendar->setDateRange(first, last);
    m_calendar->setSelectedDate(m_range.end);
    m_calendar->setGridVisible(false);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_rangeLabel->setObjectName(QStringLiteral("rangeLabel"));
    m_rangeLabel->setAlignment(Qt::AlignCenter);
    addText(QStringLiteral("Tocá el primer día y después el último."));
    addBodyWidget(m_calendar);
    addBodyWidget(m_rangeLabel);
    connect(m_calendar, &QCalendarWidget::clicked, this, &ReportDateRangeDialog::pickDay);
    showRange();
}

void ReportDateRangeDialog::pickDay(QDate day)
{
    // Clicks on 10, 7 and 15 give 10-10, then 7-7, then 7-15; the next click starts over.
    if (!m_pickingEnd || day < m_range.start) {
        m_range = {day, day};
        m_pickingEnd = true;
    } else {
        m_range.end = day;
        m_pickingEnd = false;
    }
    showRange();
}

void ReportDateRangeDialog::showRange()
{
    // A null date clears the formats of all days, else days of the former range would stay tinted.
    m_calendar->setDateTextFormat(QDate(), QTextCharFormat());
    QTextCharFormat inRange;
    inRange.setBackground(appliedTheme().primary.lighter(170));
    for (QDate day = m_range.start; day <= m_range.end; day = day.addDays(1))
        m_calendar->setDateTextFormat(day, inRange);
    m_rangeLabel->setText(m_range.start.toString(QStringLiteral("dd/MM/yyyy"))
                          + QStringLiteral(" - ")
                          + m_range.end.toString(QStringLiteral("dd/MM/yyyy")));
}

std::optional<ReportDateRange> pickReportDateRange(QWidget *parent, QDate first,
                                                   ReportDateRange initial, QDate last)
{
    ModalDialog<ReportDateRangeDialog> dialog(parent, first, initial, last);
    if (!dialog.exec())
        return std::nullopt;
    return dialog->range();
}
