#pragma once

#include "reports/SalesAnalytics.h"
#include "treasury/finance/FinanceHubState.h"

#include <QWidget>

class HistoricalSections;
class QStackedWidget;
class QTabBar;
class QToolButton;
class ReportPeriodState;
class SalesAnalyticsState;

// "Rendimiento y Rentabilidad": the period's figures in "Rendimiento Histórico" and the
// money expected to come and go in "Proyección a Futuro (Cashflow)". The export and print
// actions show only while the figures are in; "Recalcular" reads them again.
class ReportsScreen final : public QWidget
{
    Q_OBJECT

public:
    ReportsScreen(SalesAnalyticsState &analytics, ReportPeriodState &period,
                  CashflowProjectionState &projection, QWidget *parent = nullptr);

    // The window is at least 800 px wide.
    bool isWide() const { return m_wide; }
    HistoricalSections *sections() const { return m_sections; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showState(int page, bool withActions);

    void printPdf();

    SalesAnalyticsState &m_analytics;
    ReportPeriodState &m_period;
    SalesAnalytics m_shown;
    bool m_wide = true;
    QTabBar *m_tabs;
    QStackedWidget *m_state;
    HistoricalSections *m_sections;
    QToolButton *m_csv;
    QToolButton *m_print;
    QWidget *m_gap;
};
