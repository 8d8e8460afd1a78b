#pragma once

#include "ReportLook.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;
struct Theme;

// What a bar painter draws, computed before painting so that it can be checked on its own.
struct ChartBar
{
    QRectF rect;
    QColor color; // alpha included
};

struct ChartLabel
{
    QString text;
    double centreX = 0;
    double top = 0;
    bool bold = false;
};

// The day list's labels: every day up to 15 days, else every k-th from the first
// (k = n / 8 + 1), the last, and the extra index when given.
QList<int> labelledDays(int dayCount, std::optional<int> extra = std::nullopt);
// The day under x in slots of width / dayCount; none without days or width.
std::optional<int> dayIndexAt(double x, double width, int dayCount);

// One day of the trend chart; absent figures count 0.
struct TrendDay
{
    QDate day;
    double revenue = 0;
    double cost = 0;
    double profit = 0;
};

// ThreeSeriesBarPainter's drawing: three bars a day (revenue, cost, gross profit) over a
// scale of the largest value (100 when none is above 0), three grid lines, the day labels.
struct ThreeSeriesGeometry
{
    double scaleMax = 100;
    double chartHeight = 0;
    QList<double> gridLines; // y from the top
    double slotWidth = 0;
    double barWidth = 0;
    std::optional<QRectF> highlight;
    QList<ChartBar> bars; // three per day
    QList<ChartLabel> labels;
};

ThreeSeriesGeometry threeSeriesGeometry(const QList<TrendDay> &days, std::optional<int> selected,
                                        QSizeF size);

// One day of the projection chart.
struct ProjectionDay
{
    QDate day;
    double income = 0;
    double outgoing = 0;
};

struct ChartTooltip
{
    QString text; // two lines
    QRectF box;
};

// IncomeExpenseBarPainter's drawing: an income and an outgoing bar a day, the tallest ending
// 10 points below the top, the labels and the selected day's tooltip.
struct IncomeExpenseGeometry
{
    double scale = 1; // points per unit
    double chartHeight = 0;
    double slotWidth = 0;
    double barWidth = 0;
    std::optional<QRectF> highlight;
    QList<ChartBar> bars;
    QList<ChartLabel> labels;
    std::optional<ChartTooltip> tooltip;
};

// The tooltip's text is measured with the font it is drawn in.
IncomeExpenseGeometry incomeExpenseGeometry(const QList<ProjectionDay> &days,
                                            std::optional<int> selected, QSizeF size,
                                            const QFont &tooltipFont);

void paintThreeSeries(QPainter &painter, const ThreeSeriesGeometry &geometry, const Theme &theme);
void paintIncomeExpense(QPainter &painter, const IncomeExpenseGeometry &geometry,
                        const Theme &theme);

// Series colours.
inline const QColor kRevenueColor = kBlue;
inline const QColor kCostColor = kOrange;
inline const QColor kProfitColor = kGreen;
inline const QColor kOutgoingColor = kRed;
