/*
 * Reduces sales analytics and cash-flow entries to one record per local day and shows them as bar
 * charts that react to the pointer. Data enters through setAnalytics() or setProjection(), which
 * refill m_days, pass the count to the canvas and switch between the empty page and the chart
 * page. Pointer events run the other way: the canvas turns an x position into a day index, stores
 * it, repaints and signals. The canvases hold no figures; on each paint they ask the chart that
 * made them for geometry built from m_days.
 */
#include "FinanceCharts.h"

#include "data/Money.h"
#include "ui/Icons.h"
#include "ui/Theme.h"
#include "ui/ThemeStyle.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Two moments on either side of local midnight fall on different days.
QDate localDay(const DateTime &at)
{
    return at.toLocalQDateTime().date();
}

// Adds up the figures that share a local day, so 100 and 50 on one day become 150. QMap sorts its
// keys, which gives callers ascending days whatever the input order.
QMap<QDate, double> byDay(const OrderedFigures<DateTime> &figures)
{
    QMap<QDate, double> days;
    for (const auto &[at, amount] : figures)
        days[localDay(at)] += amount;
    return days;
}

QWidget *legendItem(const QColor &color, const QString &text, bool square, QWidget *parent)
{
    auto *item = new QWidget(parent);
    auto *layout = new QHBoxLayout(item);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto *mark = new QFrame(item);
    mark->setFixedSize(square ? 10 : 8, square ? 10 : 8);
    // A radius of half the side makes the 8 px mark a dot, while 2 px on the 10 px mark only
    // rounds its corners.
    mark->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;")
                            .arg(cssColor(color))
                            .arg(square ? 2 : 4));
    auto *label = new QLabel(text, item);
    label->setStyleSheet(square ? QStringLiteral("font-size: 12px;")
                                : QStringLiteral("font-size: 11px; font-weight: 500;"));
    layout->addWidget(mark);
    layout->addWidget(label);
    return item;
}

// Keeps a reference to the chart that is still being constructed. The constructor must not call
// geometry(), because that reads the chart's m_canvas, which is assigned only after this object is
// made.
class TrendCanvas final : public DayBarCanvas
{
public:
    TrendCanvas(const FinanceTrendChart &chart, QWidget *parent)
        : DayBarCanvas(true, parent), m_chart(chart)
    {
        setFixedHeight(200);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paintThreeSeries(painter, m_chart.geometry(), appliedTheme());
    }

private:
    const FinanceTrendChart &m_chart;
};

// Selects by hovering only. It sets no height of its own: the 250-point panel, less 16 on each
// side, leaves it 218.
class ProjectionCanvas final : public DayBarCanvas
{
public:
    ProjectionCanvas(const ProjectionChart &chart, QWidget *parent)
        : DayBarCanvas(false, parent), m_chart(chart)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paintIncomeExpense(painter, m_chart.geometry(), appliedTheme());
    }

private:
    const ProjectionChart &m_chart;
};

} // namespace

DayBarCanvas::DayBarCanvas(bool pressSelects, QWidget *parent)
    : QWidget(parent), m_pressSelects(pressSelects)
{
    // Without tracking, Qt sends move events only while a button is held, and hovering would
    // select nothing.
    setMouseTracking(true);
}

// Leaves the selected index alone, so after a drop from 30 days to 7 it may still be 20, and
// readers must check it against their own list. It repaints even for an equal count, since the
// figures may differ.
void DayBarCanvas::setDayCount(int count)
{
    m_dayCount = count;
    update();
}

void DayBarCanvas::mouseMoveEvent(QMouseEvent *event)
{
    // A position that maps to no day keeps the last selection; leaving the canvas is what clears
    // it.
    if (const std::optional<int> index = dayIndexAt(event->position().x(), width(), m_dayCount))
        select(index);
}

void DayBarCanvas::mousePressEvent(QMouseEvent *event)
{
    if (!m_pressSelects)
        return;
    if (const std::optional<int> index = dayIndexAt(event->position().x(), width(), m_dayCount))
        select(index);
}

void DayBarCanvas::leaveEvent(QEvent *)
{
    select(std::nullopt);
}

// Moves within one day's band stop at the comparison, as does leaving with nothing selected, since
// two empty optionals are equal. The index is stored before the signal because showDetail() reads
// it back through selected().
void DayBarCanvas::select(std::optional<int> index)
{
    if (index == m_selected)
        return;
    m_selected = index;
    update();
    Q_EMIT selectionChanged();
}

// Revenue decides which days exist. With revenue on days 1 and 2 and cost on days 1 and 3, the
// result is days 1 and 2: day 2 gets cost 0 and day 3 is dropped.
QList<TrendDay> trendDays(const SalesAnalytics &analytics)
{
    const QMap<QDate, double> revenue = byDay(analytics.dailyRevenue);
    const QMap<QDate, double> cost = byDay(analytics.dailyCost);
    const QMap<QDate, double> profit = byDay(analytics.dailyProfit);
    QList<TrendDay> days;
    for (auto it = revenue.cbegin(); it != revenue.cend(); ++it)
        days.append({it.key(), it.value(), cost.value(it.key()), profit.value(it.key())});
    return days;
}

QList<ProjectionDay> projectionDays(const CashflowProjection &projection)
{
    QMap<QDate, ProjectionDay> days;
    for (const AgendaEntry &entry : projection.entries) {
        // The first entry of a day creates its record, and later ones add to it. The record does
        // not know its map key, so the date is written into it as well.
        ProjectionDay &day = days[localDay(entry.date)];
        day.day = localDay(entry.date);
        (entry.isIncome ? day.income : day.outgoing) += entry.amount;
    }
    return days.values();
}

QStringList trendDetailTexts(const TrendDay &day)
{
    // A profit of 50 on revenue of 200 gives 25.0. Days without positive revenue show 0 instead of
    // dividing by zero.
    const double margin = day.revenue > 0 ? day.profit / day.revenue * 100 : 0;
    // The order must match the label colours set up in the FinanceTrendChart constructor: date,
    // sales, cost, profit.
    return {QStringLiteral("Fecha: ") + day.day.toString(QStringLiteral("dd/MM/yyyy")),
            QStringLiteral("Ventas: $") + formatFixed(day.revenue),
            QStringLiteral("Costo: $") + formatFixed(day.cost),
            QStringLiteral("Ganancia: ") + moneyText(day.profit) + QStringLiteral(" (")
                + formatFixed(margin, 1) + QStringLiteral("%)")};
}

FinanceTrendChart::FinanceTrendChart(QWidget *parent)
    : QFrame(parent),
      m_body(new QStackedWidget(this)),
      m_detail(new QStackedWidget(this)),
      m_canvas(new TrendCanvas(*this, this))
{
    setObjectName(QStringLiteral("financeTrendChart"));
    setProperty("card", true);
    // Colours written into style sheets here are read once, at construction, while the canvas asks
    // for the theme on each paint.
    const Theme &theme = appliedTheme();
    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new IconView(IconKind::Insights, 22, IconTone::Primary, this));
    auto *title = new QLabel(QStringLiteral("Evolución Financiera en el Tiempo"), this);
    title->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: bold;"));
    header->addWidget(title);
    header->addStretch();
    header->addWidget(legendItem(kRevenueColor, QStringLiteral("Facturación"), false, this));
    header->addWidget(legendItem(kCostColor, QStringLiteral("Costo CMV"), false, this));
    header->addWidget(legendItem(kProfitColor, QStringLiteral("Ganancia Neta"), false, this));

    auto *empty = new QWidget(m_body);
    empty->setFixedHeight(220);
    auto *emptyLayout = new QVBoxLayout(empty);
    emptyLayout->addStretch();
    emptyLayout->addWidget(new IconView(IconKind::Insights, 48, IconTone::Muted, empty), 0,
                           Qt::AlignCenter);
    auto *emptyText =
        new QLabel(QStringLiteral("Sin datos de ventas en este período para graficar."), empty);
    emptyText->setObjectName(QStringLiteral("trendEmpty"));
    emptyText->setStyleSheet(QStringLiteral("font-size: 12px;"));
    emptyLayout->addWidget(emptyText, 0, Qt::AlignCenter);
    emptyLayout->addStretch();

    auto *chart = new QWidget(m_body);
    auto *chartLayout = new QVBoxLayout(chart);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->setSpacing(0);
    // The blank page stands in while no day is selected. Together with the fixed height of
    // m_detail it keeps the bars from shifting when the detail line appears.
    auto *blank = new QWidget(m_detail);
    blank->setFixedHeight(32);
    m_detail->addWidget(blank);
    auto *box = new QFrame(m_detail);
    box->setObjectName(QStringLiteral("trendDetail"));
    box->setStyleSheet(QStringLiteral("QFrame#trendDetail { background: %1; border-radius: 8px; }")
                           .arg(cssColor(withOpacity(theme.primary, 0.08))));
    auto *boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(12, 6, 12, 6);
    // One label per text of trendDetailTexts(), in the same order.
    const QColor colors[] = {theme.onSurface, kRevenueColor, kCostColor, kProfitColor};
    for (const QColor &color : colors) {
        auto *text = new QLabel(box);
        text->setStyleSheet(
            QStringLiteral("font-size: 12px; font-weight: bold; color: %1;").arg(cssColor(color)));
        boxLayout->addWidget(text, 1, Qt::AlignCenter);
        m_detailTexts.append(text);
    }
    m_detail->addWidget(box);
    m_detail->setFixedHeight(40);
    chartLayout->addWidget(m_detail);
    chartLayout->addWidget(m_canvas);
    // The page order is relied on elsewhere: setAnalytics() picks 0 for the empty page and 1 for
    // the chart.
    m_body->addWidget(empty);
    m_body->addWidget(chart);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addLayout(header);
    layout->addWidget(m_body);
    connect(m_canvas, &DayBarCanvas::selectionChanged, this, &FinanceTrendChart::showDetail);
}

// m_days is replaced first because the later steps read it. showDetail() is called directly since
// setDayCount() emits no signal, and the same index may now stand for another day.
void FinanceTrendChart::setAnalytics(const SalesAnalytics &analytics)
{
    m_days = trendDays(analytics);
    m_canvas->setDayCount(int(m_days.size()));
    m_body->setCurrentIndex(m_days.isEmpty() ? 0 : 1);
    showDetail();
}

// Computed afresh from the current canvas size, so a resize leaves no stale geometry behind.
ThreeSeriesGeometry FinanceTrendChart::geometry() const
{
    return threeSeriesGeometry(m_days, m_canvas->selected(), m_canvas->size());
}

void FinanceTrendChart::showDetail()
{
    const std::optional<int> selected = m_canvas->selected();
    // The selection can outlast a longer list, so the index is checked before at() uses it.
    if (!selected || *selected >= m_days.size()) {
        m_detail->setCurrentIndex(0);
        return;
    }
    const QStringList texts = trendDetailTexts(m_days.at(*selected));
    for (int i = 0; i < m_detailTexts.size(); ++i)
        m_detailTexts[i]->setText(texts.value(i));
    m_detail->setCurrentIndex(1);
}

ProjectionChart::ProjectionChart(QWidget *parent)
    : QWidget(parent), m_body(new QStackedWidget(this)), m_canvas(new ProjectionCanvas(*this, this))
{
    setObjectName(QStringLiteral("projectionChart"));
    const Theme &theme = appliedTheme();
    auto *empty = new QLabel(QStringLiteral("No hay movimientos proyectados a futuro."), m_body);
    empty->setObjectName(QStringLiteral("projectionEmpty"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setFixedHeight(250);
    empty->setStyleSheet(
        QStringLiteral("background: %1; border: 1px solid %2; border-radius: 12px; color: %3;")
            .arg(cssColor(theme.surface), cssColor(withOpacity(theme.outline, 0.5)),
                 cssColor(theme.mutedText)));

    auto *chart = new QWidget(m_body);
    auto *legend = new QHBoxLayout;
    legend->addStretch();
    legend->addWidget(legendItem(kProfitColor, QStringLiteral("Ingresos"), true, chart));
    legend->addSpacing(16);
    legend->addWidget(legendItem(kOutgoingColor, QStringLiteral("Egresos"), true, chart));
    auto *panel = new QFrame(chart);
    panel->setObjectName(QStringLiteral("projectionPanel"));
    panel->setFixedHeight(250);
    panel->setStyleSheet(
        QStringLiteral("QFrame#projectionPanel { background: %1; border: 1px solid %2;"
                       " border-radius: 12px; }")
            .arg(cssColor(theme.surface), cssColor(withOpacity(theme.outline, 0.5))));
    auto *shadow = new QGraphicsDropShadowEffect(panel);
    shadow->setColor(QColor(0, 0, 0, 13));
    shadow->setOffset(0, 2);
    shadow->setBlurRadius(6);
    // The panel takes ownership of the effect.
    panel->setGraphicsEffect(shadow);
    auto *panelLayout = new QVBoxLayout(panel);
    // 16 points inside the panel, its 1-point border included.
    panelLayout->setContentsMargins(15, 15, 15, 15);
    panelLayout->addWidget(m_canvas);
    auto *chartLayout = new QVBoxLayout(chart);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->setSpacing(12);
    chartLayout->addLayout(legend);
    chartLayout->addWidget(panel);
    chartLayout->addStretch();
    // As in the trend chart, page 0 is the empty text and page 1 the chart.
    m_body->addWidget(empty);
    m_body->addWidget(chart);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_body);
    // Maximum makes the size hint the upper limit, so spare height in the parent layout goes
    // elsewhere.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

QFont ProjectionChart::tooltipFont()
{
    QFont font;
    font.setPointSizeF(11);
    return font;
}

// No detail line has to follow here: the tooltip is part of geometry(), so the repaint asked for
// by setDayCount() renews it too.
void ProjectionChart::setProjection(const CashflowProjection &projection)
{
    m_days = projectionDays(projection);
    m_canvas->setDayCount(int(m_days.size()));
    m_body->setCurrentIndex(m_days.isEmpty() ? 0 : 1);
}

IncomeExpenseGeometry ProjectionChart::geometry() const
{
    return incomeExpenseGeometry(m_days, m_canvas->selected(), m_canvas->size(), tooltipFont());
}
