/*
 * Builds the historical report from the held analytics: an optional cost warning, four figure
 * tiles, the trend chart, cards for margins, payments, categories and habits, and the rankings.
 * setAnalytics() and setWide() both change state and end in rebuild(), which throws m_content away
 * and makes the cards again, while the chart and the rankings live on and move across. The card
 * builders parent their widgets to m_content and read m_analytics, so both must be current before
 * they run. Tile widths are set separately, after a rebuild and on each resize.
 */
#include "HistoricalSections.h"

#include "FinanceCharts.h"
#include "Rankings.h"
#include "ReportLook.h"
#include "ReportKpiTile.h"

#include "data/Money.h"
#include "ui/FlowLayout.h"
#include "ui/Icons.h"
#include "ui/Theme.h"
#include "ui/ThemeStyle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A bar 6 px high filled to the share over the neutral track.
QWidget *shareBar(double share, const QColor &color, QWidget *parent)
{
    auto *track = new QFrame(parent);
    track->setFixedHeight(6);
    track->setStyleSheet(QStringLiteral("background: %1; border-radius: 3px;")
                             .arg(cssColor(withOpacity(appliedTheme().onSurface, 0.08))));
    auto *layout = new QHBoxLayout(track);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The share becomes a stretch factor out of 1000: 0.256 gives the bar 256 and the rest 744.
    // Clamping keeps a share above 1 or below 0, such as a negative total, from producing a
    // negative stretch on either side.
    const int filled = int(std::clamp(share, 0.0, 1.0) * 1000);
    auto *bar = new QFrame(track);
    bar->setStyleSheet(QStringLiteral("background: %1; border-radius: 3px;").arg(cssColor(color)));
    layout->addWidget(bar, filled);
    layout->addStretch(1000 - filled);
    // A stretch of 0 does not force a width of 0, so the bar is hidden to leave an empty track.
    // Shares below one thousandth end up here too.
    if (filled == 0)
        bar->hide();
    return track;
}

QString signedMoney(double amount)
{
    return moneyText(amount);
}

} // namespace

// Only an amount strictly above the best so far replaces it, so the first of equal entries wins:
// 50, 80, 80 under keys 1, 2, 3 gives {2, 80}. With no positive amount the result is {start, 0},
// so callers must test the amount before trusting the key.
std::pair<int, double> bestEntry(const OrderedFigures<int> &figures, int start)
{
    std::pair<int, double> best{start, 0};
    for (const auto &[key, amount] : figures) {
        if (amount > best.second)
            best = {key, amount};
    }
    return best;
}

// Hour 9 reads "09:00 - 10:00". The last hour of the day, 23, reads "23:00 - 24:00" and does not
// wrap to 00:00.
QString hourRangeText(int hour)
{
    return QStringLiteral("%1:00 - %2:00")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(hour + 1, 2, 10, QLatin1Char('0'));
}

HistoricalSections::HistoricalSections(QWidget *parent)
    : QWidget(parent),
      m_layout(new QVBoxLayout(this)),
      m_chart(new FinanceTrendChart(this)),
      m_rankings(new RankingsCard(this))
{
    setObjectName(QStringLiteral("historicalSections"));
    // The rankings must start in step with m_wide, because setWide() returns early for an equal
    // value and would never correct them.
    m_rankings->setWide(m_wide);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

// The analytics are stored before rebuild(), whose card builders read them from the member. The
// chart and the rankings are not made again, so they have to be given the new figures here.
void HistoricalSections::setAnalytics(const SalesAnalytics &analytics)
{
    m_analytics = analytics;
    m_chart->setAnalytics(analytics);
    m_rankings->setAnalytics(analytics);
    rebuild();
}

void HistoricalSections::setWide(bool wide)
{
    // A rebuild replaces every card, so repeated calls with the same width class stop here.
    if (wide == m_wide)
        return;
    m_wide = wide;
    m_rankings->setWide(wide);
    rebuild();
}

void HistoricalSections::rebuild()
{
    // The chart and the rankings move to the new content; the rest is made again.
    m_chart->setParent(this);
    // Both must leave m_content before it is deleted, since a QWidget deletes its children and the
    // member pointers would dangle.
    m_rankings->setParent(this);
    delete m_content;
    // The old tiles were deleted with the content; clearing the list keeps fitTiles() from
    // touching them.
    m_tiles.clear();
    m_content = new QWidget(this);
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The spacing belongs to the warning, so without one the tiles start at the very top.
    if (m_analytics.productsWithoutCost > 0) {
        column->addWidget(costWarning());
        column->addSpacing(16);
    }
    column->addWidget(summaryTiles());
    column->addSpacing(20);

    // This layout has no parent until one of the branches below adds it to the column.
    auto *side = new QVBoxLayout;
    side->setSpacing(16);
    side->addWidget(marginsCard());
    side->addWidget(paymentsCard());
    // Wide puts the chart beside the margins and payments cards at 6 to 4; narrow stacks them. The
    // top alignment keeps the chart at its own height when the side column is taller.
    if (m_wide) {
        auto *row = new QHBoxLayout;
        row->setSpacing(16);
        row->addWidget(m_chart, 6, Qt::AlignTop);
        row->addLayout(side, 4);
        column->addLayout(row);
    } else {
        column->addWidget(m_chart);
        column->addSpacing(16);
        column->addLayout(side);
    }
    column->addSpacing(24);
    // One layout serves both forms: only its direction differs, and the two cards keep their
    // order.
    auto *analysis = new QBoxLayout(m_wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    analysis->setSpacing(16);
    analysis->addWidget(categoriesCard(), 1, Qt::AlignTop);
    analysis->addWidget(habitsCard(), 1, Qt::AlignTop);
    column->addLayout(analysis);
    column->addSpacing(24);
    column->addWidget(m_rankings);
    // setParent() hides a widget, so both need an explicit show() after the move.
    m_chart->show();
    m_rankings->show();
    m_layout->addWidget(m_content);
    // The tiles are new and have no fitted width yet. No resize event need follow when this widget
    // keeps its size, so they are fitted here.
    fitTiles();
}

QWidget *HistoricalSections::costWarning()
{
    auto *box = new QFrame(m_content);
    box->setObjectName(QStringLiteral("costWarning"));
    // The id selector limits the border to the box itself; a plain QFrame rule would also reach
    // the labels inside, since QLabel is a QFrame.
    box->setStyleSheet(
        QStringLiteral(
            "QFrame#costWarning { background: %1; border: 1px solid %2; border-radius: 8px; }")
            .arg(cssColor(withOpacity(kAmber, 0.12)), cssColor(withOpacity(kDarkAmber, 0.5))));
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(12);
    auto *icon = new IconView(IconKind::Info, 24, IconTone::Warning, box);
    icon->setColor(kDarkAmber);
    layout->addWidget(icon);
    auto *text = plainLabel(
        QStringLiteral(
            "Hay %1 producto(s) vendidos sin precio de costo configurado. Configurar sus "
            "costos en Inventario te dará una rentabilidad 100% exacta.")
            .arg(m_analytics.productsWithoutCost),
        QStringLiteral("font-size: 12px; font-weight: 500; color: %1; border: none;")
            .arg(cssColor(kDarkestAmber)),
        box, QStringLiteral("costWarningText"));
    text->setWordWrap(true);
    layout->addWidget(text, 1);
    auto *list = new QPushButton(QStringLiteral("Ver Lista"), box);
    list->setObjectName(QStringLiteral("costWarningList"));
    list->setProperty("variant", QStringLiteral("text"));
    // The rankings outlive the button, and Qt drops the connection when the button is deleted, so
    // rebuilds do not pile up connections.
    connect(list, &QPushButton::clicked, m_rankings, &RankingsCard::showProductsWithoutCost);
    layout->addWidget(list);
    return box;
}

QWidget *HistoricalSections::summaryTiles()
{
    auto *row = new QWidget(m_content);
    row->setObjectName(QStringLiteral("summaryTiles"));
    auto *flow = new FlowLayout(row, 12);
    flow->setContentsMargins(0, 0, 0, 0);
    const SalesAnalytics &a = m_analytics;
    // Without growth data the tile gets an empty optional, which keeps "no comparison" distinct
    // from a growth of 0. The explicit type is needed because double and std::nullopt have no
    // common type.
    const std::optional<double> revenueGrowth =
        a.growth ? std::optional<double>(a.growth->revenueGrowth) : std::nullopt;
    const std::optional<double> profitGrowth =
        a.growth ? std::optional<double>(a.growth->profitGrowth) : std::nullopt;
    // The tiles follow the arithmetic of the last one: gross, less costs, less losses, gives net.
    // Only revenue and net profit carry a growth figure. Each tile is a child of row and goes away
    // with the content.
    m_tiles = {
        new ReportKpiTile(TileColor::Blue, IconKind::PointOfSale,
                          QStringLiteral("Facturación Bruta"),
                          QStringLiteral("%1 tickets").arg(a.ticketCount), signedMoney(a.revenue),
                          100, revenueGrowth, row),
        new ReportKpiTile(TileColor::Orange, IconKind::Inventory, QStringLiteral("Costo (CMV)"),
                          QStringLiteral("Costo mercadería"), signedMoney(a.cogs), 100,
                          std::nullopt, row),
        new ReportKpiTile(TileColor::Red, IconKind::DeleteForever,
                          QStringLiteral("Pérdidas (Mermas)"), QStringLiteral("Roturas / ajustes"),
                          deductionText(a.shrinkage), 100, std::nullopt, row),
        new ReportKpiTile(TileColor::Green, IconKind::Wallet, QStringLiteral("Ganancia Neta Real"),
                          QStringLiteral("Bruto - Costos - Mermas"), signedMoney(a.netProfit), 100,
                          profitGrowth, row),
    };
    // as_const keeps the loop from detaching the list.
    for (ReportKpiTile *tile : std::as_const(m_tiles))
        flow->addWidget(tile);
    return row;
}

QWidget *HistoricalSections::marginsCard()
{
    QVBoxLayout *layout = nullptr;
    auto *icon = new IconView(IconKind::Insights, 20, IconTone::Primary);
    // reportCard() sets layout, which is null until then, so rows can be added only after this
    // call.
    QFrame *card = reportCard(QStringLiteral("marginsCard"), QStringLiteral("Márgenes Financieros"),
                              m_content, layout, 0, icon);
    const Theme &theme = appliedTheme();
    const QString muted = cssColor(theme.mutedText);
    // By the ratios in their notes, margin and markup differ only in the divisor: goods bought for
    // 100 and sold for 150 give a margin of 33.3% and a markup of 50.0%. The caption is also part
    // of the figure's object name, so rewording one renames the other.
    const struct
    {
        QString caption;
        QString figure;
        QColor color;
        QString note;
    } columns[] = {
        {QStringLiteral("MARGEN BRUTO"),
         formatFixed(m_analytics.marginPercent, 1) + QStringLiteral("%"), theme.primary,
         QStringLiteral("Ganancia / Venta")},
        {QStringLiteral("MARKUP"), formatFixed(m_analytics.markupPercent, 1) + QStringLiteral("%"),
         theme.secondary, QStringLiteral("Ganancia / Costo")},
        {QStringLiteral("TICKET PROM."),
         QStringLiteral("$") + formatFixed(m_analytics.ticketAverage, 1), theme.mutedText,
         QStringLiteral("Por compra")},
    };
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    int index = 0;
    for (const auto &column : columns) {
        // A line goes before each column but the first, so three columns get two lines.
        if (index++ > 0) {
            auto *line = new QFrame(card);
            line->setFixedSize(1, 46);
            line->setStyleSheet(
                QStringLiteral("background: %1;").arg(cssColor(withOpacity(theme.outline, 0.5))));
            row->addWidget(line, 0, Qt::AlignVCenter);
        }
        auto *cell = new QVBoxLayout;
        cell->setSpacing(4);
        cell->addWidget(
            plainLabel(column.caption,
                       QStringLiteral("font-size: 10px; font-weight: bold; color: %1;").arg(muted),
                       card),
            0, Qt::AlignHCenter);
        cell->addWidget(plainLabel(column.figure,
                                   QStringLiteral("font-size: 22px; font-weight: bold; color: %1;")
                                       .arg(cssColor(column.color)),
                                   card, QStringLiteral("margin_") + column.caption),
                        0, Qt::AlignHCenter);
        cell->addWidget(
            plainLabel(column.note, QStringLiteral("font-size: 9px; color: %1;").arg(muted), card),
            0, Qt::AlignHCenter);
        row->addLayout(cell, 1);
    }
    layout->addLayout(row);
    return card;
}

QWidget *HistoricalSections::paymentsCard()
{
    QVBoxLayout *layout = nullptr;
    QFrame *card = reportCard(QStringLiteral("paymentsCard"),
                              QStringLiteral("Distribución de Pagos"), m_content, layout, 0);
    // The analytics always hold the three method keys: the empty text is for a period without sales.
    if (m_analytics.salesCount == 0) {
        layout->addSpacing(20);
        layout->addWidget(plainLabel(QStringLiteral("Sin datos de pago aún."), {}, card,
                                     QStringLiteral("paymentsEmpty")),
                          0, Qt::AlignHCenter);
        layout->addSpacing(20);
        return card;
    }
    for (const auto &[method, amount] : m_analytics.paymentMethodTotals) {
        // Amounts under half a cent would print as zero. The absolute value matters: a negative
        // total, say -30, still gets its row, with an empty bar.
        if (std::abs(amount) < 0.005)
            continue; // a method nobody paid with says nothing
        // A payment of 250 on revenue of 1000 gives 0.25, shown as 25.0% and as a quarter of the
        // bar. Revenue can be zero or less even when there are sales, and the share is then 0.
        const double share = m_analytics.revenue > 0 ? amount / m_analytics.revenue : 0;
        auto *row = new QHBoxLayout;
        row->addWidget(
            plainLabel(method, QStringLiteral("font-size: 13px; font-weight: 600;"), card), 1);
        row->addWidget(plainLabel(moneyText(amount) + QStringLiteral(" (")
                                      + formatFixed(share * 100, 1) + QStringLiteral("%)"),
                                  QStringLiteral("font-size: 13px; font-weight: bold;"), card,
                                  QStringLiteral("payment_") + method));
        layout->addLayout(row);
        layout->addSpacing(4);
        // The colour depends on the exact method text, so a renamed method falls through to blue.
        const QColor color = method == QLatin1String("Efectivo")           ? kGreen
                             : method == QLatin1String("Cuenta Corriente") ? kOrange
                                                                           : kBlue;
        layout->addWidget(shareBar(share, color, card));
        layout->addSpacing(10);
    }
    return card;
}

QWidget *HistoricalSections::categoriesCard()
{
    QVBoxLayout *layout = nullptr;
    // The label is made without a parent because the card does not exist yet; it is handed to
    // reportCard() below.
    auto *count = plainLabel(
        QStringLiteral("%1 categorías").arg(m_analytics.categoryRows.size()),
        QStringLiteral("font-size: 12px; color: %1;").arg(cssColor(appliedTheme().mutedText)),
        nullptr, QStringLiteral("categoriesCount"));
    QFrame *card = reportCard(QStringLiteral("categoriesCard"),
                              QStringLiteral("Rentabilidad por Categoría"), m_content, layout, 0,
                              count);
    if (m_analytics.categoryRows.isEmpty()) {
        layout->addSpacing(24);
        layout->addWidget(plainLabel(QStringLiteral("Sin ventas por categoría en este período."),
                                     {}, card, QStringLiteral("categoriesEmpty")),
                          0, Qt::AlignHCenter);
        layout->addSpacing(24);
        return card;
    }
    const Theme &theme = appliedTheme();
    // Takes the first six rows in the order they are held, with no sorting here; mid() accepts
    // shorter lists. The count in the header still covers all rows, so nine categories read "9
    // categorías" above six bars.
    for (const CategoryProfitRow &category : m_analytics.categoryRows.mid(0, 6)) {
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(plainLabel(category.name,
                                  QStringLiteral("font-size: 13px; font-weight: 600;"), card,
                                  QStringLiteral("categoryRow")),
                       1);
        row->addWidget(plainLabel(
            formatFixed(category.margin, 1) + QStringLiteral("% margen"),
            QStringLiteral("font-size: 11px; font-weight: bold; color: %1; background: %2;"
                           " border-radius: 4px; padding: 1px 6px;")
                .arg(cssColor(kGreen), cssColor(withOpacity(kGreen, 0.12))),
            card));
        row->addWidget(plainLabel(moneyText(category.revenue),
                                  QStringLiteral("font-size: 13px; font-weight: bold;"), card));
        layout->addLayout(row);
        layout->addSpacing(4);
        // The share is of the whole period's revenue, not of the strongest category, so even the
        // top bar is full only when one category made all the sales.
        const double share = m_analytics.revenue > 0 ? category.revenue / m_analytics.revenue : 0;
        layout->addWidget(shareBar(share, theme.primary, card));
        layout->addSpacing(12);
    }
    return card;
}

QWidget *HistoricalSections::habitsCard()
{
    QVBoxLayout *layout = nullptr;
    QFrame *card = reportCard(QStringLiteral("habitsCard"), QStringLiteral("Hábitos y Días Pico"),
                              m_content, layout, 0,
                              new IconView(IconKind::TaskDone, 20, IconTone::Muted));
    const Theme &theme = appliedTheme();
    const QString muted = cssColor(theme.mutedText);
    // Monday comes first at index 0, while the weekday keys run from 1 for Monday to 7 for Sunday;
    // lookups therefore subtract 1.
    static const QStringList dayNames = {QStringLiteral("Lunes"),     QStringLiteral("Martes"),
                                         QStringLiteral("Miércoles"), QStringLiteral("Jueves"),
                                         QStringLiteral("Viernes"),   QStringLiteral("Sábado"),
                                         QStringLiteral("Domingo")};
    // The start keys 1 and 0 are mere placeholders for a period without positive revenue. The
    // boxes test the amounts and show "Sin datos" in that case.
    const auto [bestDay, bestDayAmount] = bestEntry(m_analytics.weekdayRevenue, 1);
    const auto [bestHour, bestHourAmount] = bestEntry(m_analytics.hourlyRevenue, 0);
    // The name serves three times: as the frame's object name and style selector, and with
    // "Figure" and "Amount" added for its labels. It must therefore be unique within the card and
    // valid as a style sheet id.
    const auto box = [&](const QString &name, const QString &caption, const QString &figure,
                         int size, double amount, const QColor &tint) {
        auto *frame = new QFrame(card);
        frame->setObjectName(name);
        frame->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border-radius: 8px; }")
                                 .arg(name, cssColor(withOpacity(tint, 0.15))));
        auto *lines = new QVBoxLayout(frame);
        lines->setContentsMargins(10, 10, 10, 10);
        lines->setSpacing(4);
        lines->addWidget(plainLabel(caption,
                                    QStringLiteral("font-size: 10px; font-weight: bold; color: %1;")
                                        .arg(cssColor(theme.primary)),
                                    frame));
        lines->addWidget(plainLabel(figure,
                                    QStringLiteral("font-size: %1px; font-weight: bold;").arg(size),
                                    frame, name + QStringLiteral("Figure")));
        lines->addWidget(plainLabel(moneyText(amount) + QStringLiteral(" facturados"),
                                    QStringLiteral("font-size: 10px; color: %1;").arg(muted), frame,
                                    name + QStringLiteral("Amount")));
        return frame;
    };
    auto *boxes = new QHBoxLayout;
    boxes->setSpacing(10);
    boxes->addWidget(
        box(QStringLiteral("bestDay"), QStringLiteral("DÍA CON MAYOR VENTA"),
            bestDayAmount > 0 ? dayNames.value(bestDay - 1) : QStringLiteral("Sin datos"), 16,
            bestDayAmount, theme.primary),
        1);
    boxes->addWidget(box(QStringLiteral("bestHour"), QStringLiteral("HORARIO PICO"),
                         bestHourAmount > 0 ? hourRangeText(bestHour) : QStringLiteral("Sin datos"),
                         15, bestHourAmount, theme.secondary),
                     1);
    layout->addLayout(boxes);
    layout->addSpacing(14);
    layout->addWidget(plainLabel(QStringLiteral("Distribución Semanal:"),
                                 QStringLiteral("font-size: 12px; font-weight: 600;"), card));
    layout->addSpacing(8);
    auto *week = new QHBoxLayout;
    static const QStringList letters = {
        QStringLiteral("L"), QStringLiteral("M"), QStringLiteral("M"), QStringLiteral("J"),
        QStringLiteral("V"), QStringLiteral("S"), QStringLiteral("D")};
    // Runs over the seven weekdays and not over the data, so a day without an entry still gets its
    // column, with an amount of 0.
    for (int d = 1; d <= 7; ++d) {
        double amount = 0;
        for (const auto &[day, figure] : m_analytics.weekdayRevenue) {
            if (day == d)
                amount = figure;
        }
        // Heights are relative to the best day, not to the week's total: with a best day of 200, a
        // day of 100 has a ratio of 0.5.
        const double ratio = bestDayAmount > 0 ? amount / bestDayAmount : 0;
        // Exact comparison works because bestDayAmount is a copy of one of these same figures.
        // Days that tie are all marked, though the box above names only the first.
        const bool best = bestDayAmount > 0 && amount == bestDayAmount;
        auto *column = new QVBoxLayout;
        column->setSpacing(4);
        auto *track = new QFrame(card);
        track->setFixedSize(22, 36);
        track->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;")
                                 .arg(cssColor(withOpacity(theme.onSurface, 0.08))));
        auto *bar = new QFrame(track);
        bar->setObjectName(QStringLiteral("weekdayBar_%1").arg(d));
        bar->setProperty("best", best);
        // The best day fills the 36 px track and a ratio of 0.5 gives 18. The floor of 4 leaves a
        // visible stub for days with no sales or a negative total.
        const int height = std::max(int(std::lround(ratio * 36)), 4);
        // The bar is placed by hand, not by a layout, so it relies on the track's fixed 22 by 36
        // size. Y counts down from the top: a height of 18 starts at 18 and stands on the track's
        // bottom edge.
        bar->setGeometry(0, 36 - height, 22, height);
        bar->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;")
                               .arg(cssColor(best ? kGreen : withOpacity(theme.primary, 0.7))));
        column->addWidget(track, 0, Qt::AlignHCenter);
        column->addWidget(
            plainLabel(letters[d - 1],
                       best ? QStringLiteral("font-size: 10px; font-weight: bold; color: %1;")
                                  .arg(cssColor(kGreen))
                            : QStringLiteral("font-size: 10px;"),
                       card),
            0, Qt::AlignHCenter);
        week->addLayout(column, 1);
    }
    layout->addLayout(week);
    return card;
}

void HistoricalSections::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitTiles();
}

// Measures this widget and not m_content, which may not be laid out yet straight after a rebuild.
// That works because the outer layout, the column and the tile row all have zero margins; adding
// one would make the four tiles too wide for their row.
void HistoricalSections::fitTiles()
{
    const int width = reportTileWidth(this->width(), 4);
    for (ReportKpiTile *tile : std::as_const(m_tiles))
        tile->setFixedWidth(std::max(width, 1));
}
