#pragma once

#include "ChartGeometry.h"

#include "reports/SalesAnalytics.h"
#include "treasury/finance/FinanceSummaries.h"

#include <QFrame>
#include <QWidget>

class QLabel;
class QStackedWidget;

// A painted bar chart that selects the day under the pointer: moving selects, leaving
// clears; pressing selects too when pressSelects.
class DayBarCanvas : public QWidget
{
    Q_OBJECT

public:
    DayBarCanvas(bool pressSelects, QWidget *parent = nullptr);

    std::optional<int> selected() const { return m_selected; }
    void setDayCount(int count);

Q_SIGNALS:
    void selectionChanged();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void select(std::optional<int> index);

    bool m_pressSelects;
    int m_dayCount = 0;
    std::optional<int> m_selected;
};

// The trend chart's days: the revenue days ascending, with that day's cost and profit.
QList<TrendDay> trendDays(const SalesAnalytics &analytics);
// The projection's days: its entries summed per local day, income and outgoings apart.
QList<ProjectionDay> projectionDays(const CashflowProjection &projection);
// The trend chart's detail line of a day: date, sales, cost, and profit with its margin.
QStringList trendDetailTexts(const TrendDay &day);

// "Evolución Financiera en el Tiempo": three bars a day of the period, with the selected
// day's detail line above the chart.
class FinanceTrendChart final : public QFrame
{
    Q_OBJECT

public:
    explicit FinanceTrendChart(QWidget *parent = nullptr);

    // Keeps the selection, which shows nothing while beyond the new days.
    void setAnalytics(const SalesAnalytics &analytics);
    DayBarCanvas *canvas() const { return m_canvas; }
    ThreeSeriesGeometry geometry() const;

private:
    void showDetail();

    QList<TrendDay> m_days;
    QStackedWidget *m_body;
    QStackedWidget *m_detail;
    QList<QLabel *> m_detailTexts;
    DayBarCanvas *m_canvas;
};

// The projection's income and outgoing bars per day, with the selected day's tooltip.
class ProjectionChart final : public QWidget
{
    Q_OBJECT

public:
    explicit ProjectionChart(QWidget *parent = nullptr);

    void setProjection(const CashflowProjection &projection);
    // The drawing area: the panel without its 16-point margins.
    DayBarCanvas *canvas() const { return m_canvas; }
    IncomeExpenseGeometry geometry() const;
    static QFont tooltipFont();

private:
    QList<ProjectionDay> m_days;
    QStackedWidget *m_body;
    DayBarCanvas *m_canvas;
};
