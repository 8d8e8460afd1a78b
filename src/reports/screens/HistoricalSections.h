#pragma once

#include "reports/SalesAnalytics.h"

#include <QWidget>

class FinanceTrendChart;
class QVBoxLayout;
class RankingsCard;
class ReportKpiTile;

// The best entry of a figure map: the first strictly greatest amount, starting from
// (start, 0), so an amount of 0 everywhere leaves the start.
std::pair<int, double> bestEntry(const OrderedFigures<int> &figures, int start);
// "08:00 - 09:00"; the hour 23 gives "23:00 - 24:00".
QString hourRangeText(int hour);

// The historical tab's body once the figures are in: the cost warning, the four summary
// tiles, the trend chart with the margin and payment cards, the category profitability, the
// buying habits and the rankings card. The chart and the rankings keep their choices when
// the figures change.
class HistoricalSections final : public QWidget
{
    Q_OBJECT

public:
    explicit HistoricalSections(QWidget *parent = nullptr);

    void setAnalytics(const SalesAnalytics &analytics);
    // Wide: the window is at least 800 px wide.
    void setWide(bool wide);
    RankingsCard *rankings() const { return m_rankings; }
    FinanceTrendChart *trendChart() const { return m_chart; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void fitTiles();
    QWidget *costWarning();
    QWidget *summaryTiles();
    QWidget *marginsCard();
    QWidget *paymentsCard();
    QWidget *categoriesCard();
    QWidget *habitsCard();

    SalesAnalytics m_analytics;
    bool m_wide = true;
    QVBoxLayout *m_layout;
    QWidget *m_content = nullptr;
    QList<ReportKpiTile *> m_tiles;
    FinanceTrendChart *m_chart;
    RankingsCard *m_rankings;
};
