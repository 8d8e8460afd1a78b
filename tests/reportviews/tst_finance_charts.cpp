// The two finance charts: their geometry read before painting (scale, grid, bars, labels,
// tooltip), their days, and the selection by the pointer.
#include "reports/screens/FinanceCharts.h"

#include "support/FixedClock.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTest>

namespace {

// Cost and profit are each half the revenue, so with the default 100 a day reads 100, 50, 50. The
// days run on from 1 March 2026 without gaps, and a count over 31 goes on into April.
QList<TrendDay> trend(int count, double revenue = 100)
{
    QList<TrendDay> days;
    for (int i = 0; i < count; ++i)
        days.append({QDate(2026, 3, 1).addDays(i), revenue, revenue / 2, revenue / 2});
    return days;
}

// The time is local, so entries of the same date at different hours can be summed into one day.
AgendaEntry entry(QDate day, int hour, double amount, bool income)
{
    AgendaEntry e;
    e.date = DateTime::fromLocal(day.year(), day.month(), day.day(), hour, 0, 0);
    e.amount = amount;
    e.isIncome = income;
    return e;
}

// The days are appended newest first, so a test that finds 1 March at the front also proves that
// the chart's days get sorted. Day n earns 100 * n and costs 40: day 3 has revenue 300 and profit
// 260. The count must stay within the 31 days of March.
SalesAnalytics analyticsOfDays(int count)
{
    SalesAnalytics a;
    for (int i = count - 1; i >= 0; --i) {
        const DateTime day = DateTime::fromLocal(2026, 3, 1 + i, 0, 0, 0);
        a.dailyRevenue.append({day, 100.0 * (i + 1)});
        a.dailyCost.append({day, 40});
        a.dailyProfit.append({day, 100.0 * (i + 1) - 40});
    }
    return a;
}

} // namespace

class FinanceChartsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Twenty days step by three up to index 18, and the last day, 19, is added. With sixteen the
    // step lands on the last index, 15, by itself, so it must not be labelled twice.
    void labelSteps_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QList<int>>("labelled");
        QTest::newRow("ten days, all") << 10 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("twenty days, every third and the last")
            << 20 << QList<int>{0, 3, 6, 9, 12, 15, 18, 19};
        QTest::newRow("sixteen days, every third") << 16 << QList<int>{0, 3, 6, 9, 12, 15};
    }
    void labelSteps()
    {
        QFETCH(int, days);
        QFETCH(QList<int>, labelled);
        QCOMPARE(labelledDays(days), labelled);
        // The geometry must place as many labels as labelledDays picks. The text is day/month
        // without leading zeros.
        const ThreeSeriesGeometry g = threeSeriesGeometry(trend(days), std::nullopt,
                                                          QSizeF(800, 200));
        QCOMPARE(g.labels.size(), labelled.size());
        QCOMPARE(g.labels.first().text, QStringLiteral("1/3"));
    }

    // With every value zero there is no maximum to scale by, so the scale falls back to 100. Of
    // the height of 200, 24 go to the labels, which leaves 176. Y grows downwards: the grid lines
    // lie at two thirds, one third and the top, and the base has none.
    void zerosDrawFlatBarsOnAScaleOfHundred()
    {
        const ThreeSeriesGeometry g = threeSeriesGeometry(trend(4, 0), std::nullopt,
                                                          QSizeF(400, 200));
        QCOMPARE(g.scaleMax, 100.0);
        QCOMPARE(g.chartHeight, 176.0);
        QCOMPARE(g.gridLines, (QList<double>{176.0 * 2 / 3, 176.0 / 3, 0}));
        // Four days of three series: a zero still gets its bar, flat on the base, so the bars of
        // day d begin at index 3 * d.
        QCOMPARE(g.bars.size(), 12);
        for (const ChartBar &bar : g.bars) {
            QCOMPARE(bar.rect.height(), 0.0);
            QCOMPARE(bar.rect.bottom(), 176.0);
        }
    }

    // The height of 224 less 24 for labels leaves 200, and the highest value is 200, so one unit
    // of money is one pixel. In the last check, 100 days over a width of 300 give slots of 3,
    // where (3 - 8) / 3 is negative and the lower limit of 2 applies.
    void barsSlotsAndSelection()
    {
        QList<TrendDay> days = trend(2);
        days[0] = {QDate(2026, 3, 1), 200, 50, -30}; // a loss
        const ThreeSeriesGeometry g = threeSeriesGeometry(days, 1, QSizeF(100, 224));
        QCOMPARE(g.slotWidth, 50.0);
        QCOMPARE(g.barWidth, 10.0); // (50 - 8) / 3 kept at 10
        // The three bars take 30 and are centred on the slot's middle, 25, so the first starts at
        // 10. Its value is the maximum, so it fills the full height from 0.
        QCOMPARE(g.bars[0].rect, QRectF(25 - 15, 0, 10, 200));
        QCOMPARE(g.bars[1].rect.height(), 50.0);
        QCOMPARE(g.bars[2].rect.height(), 0.0); // the negative profit
        // Day 1 is the selected one: its bars, from index 3, are opaque, while those of the other
        // day are slightly transparent. The highlight covers its whole slot.
        QCOMPARE(g.bars[0].color.alpha(), 217);
        QCOMPARE(g.bars[3].color.alpha(), 255);
        QCOMPARE(*g.highlight, QRectF(50, 0, 50, 200));
        QVERIFY(g.labels[1].bold && !g.labels[0].bold);
        // Narrow slots keep the bars 2 wide.
        QCOMPARE(threeSeriesGeometry(trend(100), std::nullopt, QSizeF(300, 200)).barWidth, 2.0);
    }

    // The percentage is profit over revenue: 50 / 200 gives 25.0% and -30 / 200 gives -15.0%. The
    // minus goes before the currency sign. Without revenue the margin reads 0.0% instead of
    // dividing by zero.
    void detailLine_data()
    {
        QTest::addColumn<double>("revenue");
        QTest::addColumn<double>("profit");
        QTest::addColumn<QString>("profitText");
        QTest::newRow("margin") << 200.0 << 50.0 << QStringLiteral("Ganancia: $50.00 (25.0%)");
        QTest::newRow("loss") << 200.0 << -30.0 << QStringLiteral("Ganancia: -$30.00 (-15.0%)");
        QTest::newRow("no revenue") << 0.0 << 0.0 << QStringLiteral("Ganancia: $0.00 (0.0%)");
    }
    void detailLine()
    {
        QFETCH(double, revenue);
        QFETCH(double, profit);
        QFETCH(QString, profitText);
        // The cost is derived so that the three amounts agree; in the loss row it is 200 + 30 =
        // 230. The texts are read by position: the date first, the profit fourth.
        const QStringList texts =
            trendDetailTexts({QDate(2026, 3, 5), revenue, revenue - profit, profit});
        QCOMPARE(texts.at(0), QStringLiteral("Fecha: 05/03/2026"));
        QCOMPARE(texts.at(3), profitText);
    }

    // The added cost of 1 February has no revenue on its day, so it makes no day of its own: three
    // days remain and the first is still 1 March.
    void trendShowsRevenueDaysOnly()
    {
        SalesAnalytics a = analyticsOfDays(3);
        a.dailyCost.append({DateTime::fromLocal(2026, 2, 1, 0, 0, 0), 70});
        const QList<TrendDay> days = trendDays(a);
        QCOMPARE(days.size(), 3);
        QCOMPARE(days.first().day, QDate(2026, 3, 1));
        QCOMPARE(days.last().revenue, 300.0);

        // Four days of costs without any revenue leave the chart on its empty page. The label is
        // searched under the current page, because a stacked widget keeps its hidden pages as
        // children too.
        FinanceTrendChart chart;
        SalesAnalytics costsOnly;
        costsOnly.dailyCost = a.dailyCost;
        chart.setAnalytics(costsOnly);
        QCOMPARE(chart.findChild<QStackedWidget *>()
                     ->currentWidget()
                     ->findChild<QLabel *>(QStringLiteral("trendEmpty"))
                     ->text(),
                 QStringLiteral("Sin datos de ventas en este período para graficar."));
    }

    // Five days share the canvas, so its first pixel belongs to index 0, its last to 4 and the
    // middle to 2. The width is read only once the window is exposed, when the layout has given
    // the canvas its size.
    void trendPointerSelectsAndLeavingClears()
    {
        FinanceTrendChart chart;
        chart.resize(532, 320);
        chart.setAnalytics(analyticsOfDays(5));
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        DayBarCanvas *canvas = chart.canvas();
        const int width = canvas->width();
        QTest::mouseMove(canvas, QPoint(1, 100));
        QCOMPARE(canvas->selected(), std::optional<int>(0));
        QTest::mouseMove(canvas, QPoint(width - 1, 100));
        QCOMPARE(canvas->selected(), std::optional<int>(4));
        // The event goes straight to the canvas and is handled before sendEvent returns, so the
        // selection can be checked at once.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(canvas, &leave);
        QVERIFY(!canvas->selected());
        QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(width / 2, 100));
        QCOMPARE(canvas->selected(), std::optional<int>(2));
        // Releasing the button keeps what the press selected; here only leaving clears it.
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(width / 2, 100));
        QCOMPARE(canvas->selected(), std::optional<int>(2));
        // A rebuild with fewer days keeps the index, which then shows nothing.
        chart.setAnalytics(analyticsOfDays(2));
        // Two days have indexes 0 and 1, so the kept index 2 lies past the end, and the geometry
        // has to check it before making a highlight.
        QCOMPARE(canvas->selected(), std::optional<int>(2));
        QVERIFY(!chart.geometry().highlight);
    }

    // Both incomes of 2 March add up to 1500 though their hours differ. 3 March has no entries and
    // gets no day, so 4 March follows directly at index 1.
    void projectionDaysSumByLocalDay()
    {
        CashflowProjection projection;
        projection.entries = {
            entry(QDate(2026, 3, 2), 9, 1000, true), entry(QDate(2026, 3, 2), 17, 500, true),
            entry(QDate(2026, 3, 2), 12, 300, false), entry(QDate(2026, 3, 4), 10, 80, false)};
        const QList<ProjectionDay> days = projectionDays(projection);
        QCOMPARE(days.size(), 2);
        QCOMPARE(days[0].income, 1500.0);
        QCOMPARE(days[0].outgoing, 300.0);
        QCOMPARE(days[1].income, 0.0);
        QCOMPARE(days[1].outgoing, 80.0);
        const IncomeExpenseGeometry g = incomeExpenseGeometry(days, std::nullopt, QSizeF(200, 224),
                                                              ProjectionChart::tooltipFont());
        // Unlike the three-series chart, a zero amount gets no bar here. The scale keeps 10 free
        // above the tallest bar: 1500 becomes 190 of the 200 high, so its top is at 10.
        QCOMPARE(g.bars.size(), 3); // one pair and a lone outgoing
        QCOMPARE(g.scale, (200.0 - 10) / 1500);
        QCOMPARE(g.bars[0].rect.top(), 10.0);
        QCOMPARE(g.barWidth, 30.0);
    }

    // Amounts are rounded to whole units: 99.5 shows as 100 and 1200.4 as 1200. An empty text
    // stands for no tooltip at all, as on a day with neither income nor outgoing.
    void tooltipOfTheSelectedDay_data()
    {
        QTest::addColumn<double>("income");
        QTest::addColumn<double>("outgoing");
        QTest::addColumn<QString>("text");
        QTest::newRow("income only")
            << 1500.0 << 0.0 << QStringLiteral("Ingreso: $1500\nEgreso: $0");
        QTest::newRow("rounded") << 99.5 << 1200.4
                                 << QStringLiteral("Ingreso: $100\nEgreso: $1200");
        QTest::newRow("nothing") << 0.0 << 0.0 << QString();
    }
    void tooltipOfTheSelectedDay()
    {
        QFETCH(double, income);
        QFETCH(double, outgoing);
        QFETCH(QString, text);
        // The second day's 3000 sets the scale in every row, (200 - 10) / 3000, so the selected
        // day's bars stay well below the top.
        const QList<ProjectionDay> days = {{QDate(2026, 3, 2), income, outgoing},
                                           {QDate(2026, 3, 3), 3000, 0}};
        const IncomeExpenseGeometry g = incomeExpenseGeometry(days, 0, QSizeF(400, 224),
                                                              ProjectionChart::tooltipFont());
        QCOMPARE(g.tooltip.has_value(), !text.isEmpty());
        if (!g.tooltip)
            return;
        QCOMPARE(g.tooltip->text, text);
        // The box ends 8 above the taller of the day's two bars: an income of 1500 is 95 high, so
        // the bottom is at 200 - 95 - 8 = 97. Two slots of 200 put its centre at 100.
        const double tallest = std::max(income, outgoing) * g.scale;
        QCOMPARE(g.tooltip->box.bottom(), 200 - tallest - 8);
        QCOMPARE(g.tooltip->box.center().x(), 100.0);
    }

    // Four days over a canvas of 400 give slots of 100, so x 0 falls in the first and x 399 in the
    // last. A point at x 8 of the panel lies in its left margin, outside the canvas, and must not
    // be taken for the first day.
    void projectionMarginsSelectNothing()
    {
        CashflowProjection projection;
        for (int i = 0; i < 4; ++i)
            projection.entries.append(entry(QDate(2026, 3, 2 + i), 10, 100, true));
        ProjectionChart chart;
        chart.resize(432, 300);
        chart.setProjection(projection);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        DayBarCanvas *canvas = chart.canvas();
        QCOMPARE(canvas->width(), 400); // the block less its two margins of 16
        QWidget *panel = chart.findChild<QWidget *>(QStringLiteral("projectionPanel"));
        QTest::mouseMove(panel, QPoint(8, 100));
        QVERIFY(!canvas->selected());
        QTest::mouseMove(canvas, QPoint(0, 100));
        QCOMPARE(canvas->selected(), std::optional<int>(0));
        QTest::mouseMove(canvas, QPoint(399, 100));
        QCOMPARE(canvas->selected(), std::optional<int>(3));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(canvas, &leave);
        QVERIFY(!canvas->selected());
    }
};

// Supplies the main function with the application object that widgets need and runs each slot,
// once per row where it has a _data partner. The moc include is needed because the Q_OBJECT class
// is declared in a .cpp.
QTEST_MAIN(FinanceChartsTest)
#include "tst_finance_charts.moc"
