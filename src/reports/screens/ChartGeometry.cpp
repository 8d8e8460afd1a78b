/*
 * Lays out two day-by-day bar charts as rectangles, colours and labels, and paints them. Each
 * layout function turns days, selection and size into a geometry, which the matching paint
 * function draws without scaling anything again, so the painter's coordinates must be those of the
 * size given. Both charts split the width into equal slots, measure y downwards from the top and
 * keep a strip below the bars for labels. dayIndexAt() reverses the slot split, from a position to
 * a day. Without days a geometry keeps its defaults.
 */
#include "ChartGeometry.h"

#include "data/Money.h"
#include "ui/Theme.h"
#include "ui/ThemeStyle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLabelRoom = 24; // below the chart, for the day labels
constexpr double kLabelGap = 6;

QString dayLabel(QDate day)
{
    return QStringLiteral("%1/%2").arg(day.day()).arg(day.month());
}

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

void paintLabels(QPainter &painter, const QList<ChartLabel> &labels, int pointSize,
                 const Theme &theme)
{
    QFont font = painter.font();
    font.setPointSizeF(pointSize);
    painter.setPen(theme.mutedText);
    for (const ChartLabel &label : labels) {
        font.setBold(label.bold);
        painter.setFont(font);
        // Measured after the weight is set, since bold text is wider; the 4 extra points leave
        // some slack around it.
        const double width = QFontMetricsF(font).horizontalAdvance(label.text) + 4;
        painter.drawText(
            QRectF(label.centreX - width / 2, label.top, width, kLabelRoom - kLabelGap),
            Qt::AlignHCenter | Qt::AlignTop, label.text);
    }
}

} // namespace

QList<int> labelledDays(int dayCount, std::optional<int> extra)
{
    QList<int> days;
    // For 30 days the step is 30 / 8 + 1 = 4, which labels indices 0, 4, 8 and so on to 28, and
    // then 29 as the last day.
    const int step = dayCount > 15 ? dayCount / 8 + 1 : 1;
    for (int i = 0; i < dayCount; ++i) {
        if (i % step == 0 || i == dayCount - 1 || (extra && *extra == i))
            days.append(i);
    }
    return days;
}

std::optional<int> dayIndexAt(double x, double width, int dayCount)
{
    if (dayCount <= 0 || width <= 0)
        return std::nullopt;
    // With 10 days over a width of 300, x = 95 gives index 3. The right edge, x = 300, would give
    // 10 and is held to 9; positions left of 0 give 0.
    return std::clamp(int(std::floor(x / (width / dayCount))), 0, dayCount - 1);
}

ThreeSeriesGeometry threeSeriesGeometry(const QList<TrendDay> &days, std::optional<int> selected,
                                        QSizeF size)
{
    ThreeSeriesGeometry g;
    const int n = int(days.size());
    if (n == 0)
        return g;
    double max = 0;
    for (const TrendDay &day : days)
        max = std::max({max, day.revenue, day.cost, day.profit});
    // The search starts at 0, so negative figures never set the scale; the fallback also avoids
    // dividing by zero below.
    g.scaleMax = max > 0 ? max : 100;
    g.chartHeight = size.height() - kLabelRoom;
    const double a = g.chartHeight;
    // From the top, these stand at one third, two thirds and the whole of the scale; the base line
    // gets none.
    g.gridLines = {a * 2 / 3, a / 3, 0};
    g.slotWidth = size.width() / n;
    // Leaves 8 points of each slot free where the limits allow: a slot of 30 gives bars of 22 / 3,
    // about 7.3, while one of 14 or less gives 2.
    g.barWidth = std::clamp((g.slotWidth - 8) / 3, 2.0, 10.0);
    const double t = g.barWidth;
    for (int i = 0; i < n; ++i) {
        const double centre = i * g.slotWidth + g.slotWidth / 2;
        // An empty selection equals no index, so nothing is highlighted then.
        const bool isSelected = selected == i;
        if (isSelected)
            g.highlight = QRectF(i * g.slotWidth, 0, g.slotWidth, a);
        const int alpha = isSelected ? 255 : 217;
        const std::pair<double, QColor> series[] = {{days[i].revenue, kRevenueColor},
                                                    {days[i].cost, kCostColor},
                                                    {days[i].profit, kProfitColor}};
        // The three bars touch one another and are centred in the slot as a group.
        double left = centre - 1.5 * t;
        for (const auto &[value, color] : series) {
            // A negative figure (a day of credit notes, a loss) stands at height 0.
            const double height = std::max(value, 0.0) / g.scaleMax * a;
            // Added even at height 0: paintThreeSeries() divides the number of bars by three to
            // get the number of days.
            g.bars.append({QRectF(left, a - height, t, height), withAlpha(color, alpha)});
            left += t;
        }
    }
    for (int i : labelledDays(n))
        g.labels.append({dayLabel(days[i].day), i * g.slotWidth + g.slotWidth / 2, a + kLabelGap,
                         selected == i});
    return g;
}

IncomeExpenseGeometry incomeExpenseGeometry(const QList<ProjectionDay> &days,
                                            std::optional<int> selected, QSizeF size,
                                            const QFont &tooltipFont)
{
    IncomeExpenseGeometry g;
    const int n = int(days.size());
    if (n == 0)
        return g;
    g.chartHeight = size.height() - kLabelRoom;
    const double a = g.chartHeight;
    double max = 0;
    for (const ProjectionDay &day : days)
        max = std::max({max, day.income, day.outgoing});
    // A height of 234 leaves 210 for the chart; with a largest value of 1000 the scale is 0.2, so
    // that bar is 200 high. Without a positive value no bar is drawn and the 1 only stands in.
    g.scale = max > 0 ? (a - 10) / max : 1;
    g.slotWidth = size.width() / n;
    g.barWidth = std::clamp(0.4 * g.slotWidth, 4.0, 30.0);
    const double b = g.barWidth;
    for (int i = 0; i < n; ++i) {
        const double centre = i * g.slotWidth + g.slotWidth / 2;
        const ProjectionDay &day = days[i];
        if (selected == i)
            g.highlight = QRectF(i * g.slotWidth, 0, g.slotWidth, size.height());
        // The bars end 1 point either side of the centre, which leaves a gap of 2 between them.
        // Unlike in the other chart, a day may have no bar at all, so their number says nothing
        // about the days.
        if (day.income > 0)
            g.bars.append(
                {QRectF(centre - b, a - day.income * g.scale, b - 1, day.income * g.scale),
                 kProfitColor});
        if (day.outgoing > 0)
            g.bars.append(
                {QRectF(centre + 1, a - day.outgoing * g.scale, b - 1, day.outgoing * g.scale),
                 kOutgoingColor});
        if (selected == i && (day.income > 0 || day.outgoing > 0)) {
            const QString text = QStringLiteral("Ingreso: $") + formatFixed(day.income, 0)
                                 + QStringLiteral("\nEgreso: $") + formatFixed(day.outgoing, 0);
            const QSizeF textSize = QFontMetricsF(tooltipFont).size(0, text);
            // The box ends 8 points above the taller of the day's two bars; a negative figure
            // counts as height 0.
            const double tallest = std::max(std::max(day.income, 0.0), std::max(day.outgoing, 0.0))
                                   * g.scale;
            const QSizeF box(textSize.width() + 16, textSize.height() + 8);
            g.tooltip =
                ChartTooltip{text, QRectF(centre - box.width() / 2, a - tallest - 8 - box.height(),
                                          box.width(), box.height())};
        }
    }
    // The selected day is labelled even where the step would skip it: with 30 days, index 5
    // appears between 4 and 8.
    const std::optional<int> extra = selected && *selected < n ? selected : std::nullopt;
    for (int i : labelledDays(n, extra))
        g.labels.append({dayLabel(days[i].day), i * g.slotWidth + g.slotWidth / 2, a + kLabelGap,
                         selected == i});
    return g;
}

void paintThreeSeries(QPainter &painter, const ThreeSeriesGeometry &g, const Theme &theme)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The lines are drawn first, so that highlight and bars cover them.
    painter.setPen(QPen(withOpacity(theme.outline, 0.4), 1));
    for (double y : g.gridLines)
        painter.drawLine(QPointF(0, y), QPointF(g.slotWidth * (g.bars.size() / 3), y));
    if (g.highlight) {
        QPainterPath path;
        path.addRoundedRect(*g.highlight, 4, 4);
        painter.fillPath(path, withAlpha(theme.primary, 20));
    }
    painter.setPen(Qt::NoPen);
    for (const ChartBar &bar : g.bars) {
        painter.setBrush(bar.color);
        painter.drawRoundedRect(bar.rect, 2, 2);
    }
    paintLabels(painter, g.labels, 9, theme);
    painter.restore();
}

void paintIncomeExpense(QPainter &painter, const IncomeExpenseGeometry &g, const Theme &theme)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (g.highlight)
        painter.fillRect(*g.highlight, withOpacity(theme.onSurface, 0.05));
    for (const ChartBar &bar : g.bars) {
        // Rounded top corners, square bottom ones.
        QPainterPath path;
        // The shape reaches up to 2 points below the bar, as far as the corner radius, so the
        // lower round corners fall outside it. Subtracting the strip that starts at the bar's
        // bottom cuts them off and leaves a straight edge.
        path.addRoundedRect(bar.rect.adjusted(0, 0, 0, std::min(2.0, bar.rect.height())), 2, 2);
        QPainterPath below;
        below.addRect(QRectF(bar.rect.left(), bar.rect.bottom(), bar.rect.width(), 4));
        painter.fillPath(path.subtracted(below), bar.color);
    }
    paintLabels(painter, g.labels, 10, theme);
    // Painted last, so that it lies over the bars and labels.
    if (g.tooltip) {
        QPainterPath box;
        box.addRoundedRect(g.tooltip->box, 4, 4);
        painter.fillPath(box, QColor(0, 0, 0, 221));
        QFont font = painter.font();
        font.setPointSizeF(11);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(g.tooltip->box, Qt::AlignCenter, g.tooltip->text);
    }
    painter.restore();
}
