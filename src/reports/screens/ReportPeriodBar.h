#pragma once

#include "CustomReportPeriod.h"
#include "reports/ReportPeriod.h"

#include <QWidget>

class QButtonGroup;
class QPushButton;
class ReportPeriodState;

// The period bar of the report screens: "Hoy", "Semana", "Mes", "Año" (none selected while the
// period is custom) and the calendar button that chooses a custom range. Every screen shows
// the one held period.
class ReportPeriodBar final : public QWidget
{
    Q_OBJECT

public:
    // How the calendar button names a custom period: "05/03 - 12/04" or
    // "Personalizado (05/03 - 12/04)".
    enum class CustomLabel { Dates, Parenthesised };

    ReportPeriodBar(ReportPeriodState &period, CustomLabel label, QWidget *parent = nullptr,
                    ReportRangePicker pick = pickReportDateRange);

    static QString customButtonText(const ReportPeriod &period, CustomLabel label);

private:
    void showPeriod();

    ReportPeriodState &m_period;
    CustomLabel m_label;
    ReportRangePicker m_pick;
    QButtonGroup *m_segments;
    QPushButton *m_custom;
};
