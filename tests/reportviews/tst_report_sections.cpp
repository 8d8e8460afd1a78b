// The historical tab's sections and the rankings card, over analytics made by hand: tiles,
// chips and widths, the empty period's texts, the cost warning, the margin, payment, category
// and habit cards, and the rankings' search, Top 10, orders and badges.
#include "reports/screens/HistoricalSections.h"
#include "reports/screens/Rankings.h"
#include "reports/screens/ReportKpiTile.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace {

// Stops the whole run with the missing name rather than crash on a null label, so use it only for
// labels that must exist. If several share a name, the first one found is read.
QString labelText(const QWidget *root, const QString &name)
{
    const auto *label = root->findChild<QLabel *>(name);
    if (!label)
        qFatal("no label %s", qPrintable(name));
    return label->text();
}

// Makes ranking rows whose odd ones out are known by position. Revenue falls by 10 a row from
// 1000, so the rows are already in revenue order. Position 1 has the fractional quantity, position
// 7 the outstanding profit, and every fourth row has no cost. Names repeat every five rows, with
// the position added to keep them distinct.
SalesAnalytics productsAnalytics(int count)
{
    SalesAnalytics a = emptySalesAnalytics();
    const QStringList names = {QStringLiteral("Café"), QStringLiteral("Cable USB"),
                               QStringLiteral("Yerba"), QStringLiteral("Azúcar"),
                               QStringLiteral("Galletitas")};
    for (int i = 0; i < count; ++i) {
        ProductRankingRow row;
        row.position = i + 1;
        row.productId = i + 1;
        row.name = names[i % names.size()] + QStringLiteral(" %1").arg(i + 1);
        row.qty = i == 0 ? 2.5 : 4;
        row.revenue = 1000 - i * 10;
        row.profit = i == 6 ? 900 : 100;
        // Position 1 gives 100 / 1000 = 10%, and position 7 gives 900 / 940, about 95.7%, far
        // above the others.
        row.margin = row.profit / row.revenue * 100;
        row.hasCost = i % 4 != 3;
        a.productRows.append(row);
    }
    return a;
}

// Reduces the entries to their positions, so a test can compare which rows came back and in what
// order in one step.
QList<int> positions(const QList<RankingEntry> &entries)
{
    QList<int> result;
    for (const RankingEntry &entry : entries)
        result.append(entry.position);
    return result;
}

} // namespace

class ReportSectionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void growthChips_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("green");
        // No change counts as a rise: it gets the upward arrow, a plus sign and green.
        QTest::newRow("zero") << 0.0 << QStringLiteral("▲ +0.0%") << true;
        QTest::newRow("fall") << -3.2 << QStringLiteral("▼ -3.2%") << false;
        // One decimal is kept, so 12.345 becomes 12.3.
        QTest::newRow("rise") << 12.345 << QStringLiteral("▲ +12.3%") << true;
    }
    void growthChips()
    {
        QFETCH(double, percent);
        QFETCH(QString, text);
        QFETCH(bool, green);
        QCOMPARE(ReportKpiTile::growthText(percent), text);
        QCOMPARE(ReportKpiTile::growthColor(percent),
                 ReportKpiTile::colorOf(green ? TileColor::Green : TileColor::Red));
    }

    void tileWidths_data()
    {
        QTest::addColumn<int>("available");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("width");
        // The expected widths fit a gap of 12 between tiles, rounded down. At 700 two share a
        // line: (700 - 12) / 2 = 344. From 701 all go on one line: (701 - 36) / 4 = 166 and (701 -
        // 24) / 3 = 225.
        QTest::newRow("700, two a line") << 700 << 4 << 344;
        QTest::newRow("701, four") << 701 << 4 << 166;
        QTest::newRow("701, three") << 701 << 3 << 225;
        // The limit depends on the width alone, so three tiles also go two a line and keep the
        // two-column width.
        QTest::newRow("700, three go two a line") << 700 << 3 << 344;
    }
    void tileWidths()
    {
        QFETCH(int, available);
        QFETCH(int, count);
        QFETCH(int, width);
        QCOMPARE(reportTileWidth(available, count), width);
    }

    void emptyPeriodTexts()
    {
        HistoricalSections sections;
        sections.resize(1000, 2000);
        sections.setAnalytics(emptySalesAnalytics());
        QList<QString> values;
        for (const ReportKpiTile *tile : sections.findChildren<ReportKpiTile *>())
            values.append(tile->value());
        // The third tile writes its minus sign even when the amount is zero.
        QCOMPARE(values, (QList<QString>{QStringLiteral("$0.00"), QStringLiteral("$0.00"),
                                         QStringLiteral("-$0.00"), QStringLiteral("$0.00")}));
        // The warning widget must not exist at all when no product lacks a cost, rather than be
        // there but hidden.
        QVERIFY(!sections.findChild<QWidget *>(QStringLiteral("costWarning")));
        QCOMPARE(labelText(&sections, QStringLiteral("paymentsEmpty")),
                 QStringLiteral("Sin datos de pago aún."));
        QCOMPARE(labelText(&sections, QStringLiteral("categoriesEmpty")),
                 QStringLiteral("Sin ventas por categoría en este período."));
        QCOMPARE(labelText(&sections, QStringLiteral("bestDayFigure")),
                 QStringLiteral("Sin datos"));
        QCOMPARE(labelText(&sections, QStringLiteral("bestHourFigure")),
                 QStringLiteral("Sin datos"));
        QCOMPARE(labelText(&sections, QStringLiteral("bestHourAmount")),
                 QStringLiteral("$0.00 facturados"));
        // All seven days are equal at zero, but a best day needs some revenue, so none is marked.
        // Each bar keeps a height of 4 so that the row of days stays visible.
        for (int d = 1; d <= 7; ++d) {
            const QWidget *bar =
                sections.findChild<QWidget *>(QStringLiteral("weekdayBar_%1").arg(d));
            QCOMPARE(bar->height(), 4);
            QVERIFY(!bar->property("best").toBool());
        }
        // Without growth no chip.
        QVERIFY(!sections.findChildren<ReportKpiTile *>().first()->chipText());
    }

    void figuresOfAPeriod()
    {
        SalesAnalytics a = emptySalesAnalytics();
        a.salesCount = 6;
        a.ticketCount = 4;
        // Chosen to agree with the other figures: 1001.48 over 4 tickets is the average of 250.37.
        a.revenue = 1001.48;
        a.netProfit = -120.5;
        a.ticketAverage = 250.37;
        a.marginPercent = 31.25;
        a.productsWithoutCost = 3;
        // The first figure feeds the chip on the first tile and the second the chip on the fourth.
        // Zero is still a known growth and shows a chip, unlike the empty period, which has none.
        a.growth = PeriodGrowth{0, -3.2};
        a.paymentMethodTotals = {{QStringLiteral("Efectivo"), 750.0},
                                 {QStringLiteral("Tarjeta"), 0.0}};
        for (int i = 0; i < 8; ++i)
            a.categoryRows.append({QStringLiteral("Rubro %1").arg(i), 1, 100.0 - i, 50, 50, 50});
        // Days 2 and 4 tie on purpose, to show how a shared maximum is treated.
        a.weekdayRevenue = {{1, 10.0}, {2, 300.0}, {3, 0.0}, {4, 300.0},
                            {5, 0.0},  {6, 0.0},   {7, 0.0}};
        // The last hour of the day is the best one, to test how its end is written.
        a.hourlyRevenue = {{22, 5.0}, {23, 80.0}};
        HistoricalSections sections;
        sections.resize(1000, 2000);
        sections.setAnalytics(a);

        const QList<ReportKpiTile *> tiles = sections.findChildren<ReportKpiTile *>();
        QCOMPARE(tiles[0]->chipText(), std::optional<QString>(QStringLiteral("▲ +0.0%")));
        QCOMPARE(tiles[3]->value(), QStringLiteral("-$120.50"));
        QCOMPARE(tiles[3]->chipText(), std::optional<QString>(QStringLiteral("▼ -3.2%")));
        // This card shortens the average to one decimal: 250.37 reads 250.4.
        QCOMPARE(labelText(&sections, QStringLiteral("margin_TICKET PROM.")),
                 QStringLiteral("$250.4"));
        // 31.25 lies exactly halfway, and the text is expected to round up to 31.3.
        QCOMPARE(labelText(&sections, QStringLiteral("margin_MARGEN BRUTO")),
                 QStringLiteral("31.3%"));
        // The methods paid with; one nobody used is left out.
        QCOMPARE(labelText(&sections, QStringLiteral("payment_Efectivo")),
                 QStringLiteral("$750.00 (74.9%)"));
        QVERIFY(!sections.findChild<QLabel *>(QStringLiteral("payment_Tarjeta")));
        // The card lists six of the eight categories, while the count beside it still tells them
        // all.
        QCOMPARE(sections.findChildren<QLabel *>(QStringLiteral("categoryRow")).size(), 6);
        QCOMPARE(labelText(&sections, QStringLiteral("categoriesCount")),
                 QStringLiteral("8 categorías"));
        // On a tie the figure names the earlier day, though both bars are marked as best below.
        QCOMPARE(labelText(&sections, QStringLiteral("bestDayFigure")), QStringLiteral("Martes"));
        // The range ends at 24:00, not 00:00, for the hour that closes the day.
        QCOMPARE(labelText(&sections, QStringLiteral("bestHourFigure")),
                 QStringLiteral("23:00 - 24:00"));
        QVERIFY(sections.findChild<QWidget *>(QStringLiteral("weekdayBar_2"))
                    ->property("best")
                    .toBool());
        QVERIFY(sections.findChild<QWidget *>(QStringLiteral("weekdayBar_4"))
                    ->property("best")
                    .toBool());
        QVERIFY(!sections.findChild<QWidget *>(QStringLiteral("weekdayBar_1"))
                     ->property("best")
                     .toBool());

        QVERIFY(labelText(&sections, QStringLiteral("costWarningText"))
                    .startsWith(QStringLiteral(
                        "Hay 3 producto(s) vendidos sin precio de costo configurado.")));
        RankingsCard *rankings = sections.rankings();
        // Starts from another tab, so that the check for tab 0 proves the button moved it there.
        rankings->findChild<QTabBar *>()->setCurrentIndex(1);
        QTest::mouseClick(sections.findChild<QPushButton *>(QStringLiteral("costWarningList")),
                          Qt::LeftButton);
        QCOMPARE(rankings->findChild<QTabBar *>()->currentIndex(), 0);
        QCOMPARE(rankings->choices().productSort, ProductRankingSort::unconfiguredCost);
        // The Top 10 limit has to go as well, or products without a cost beyond the tenth would
        // stay out of the list the warning leads to.
        QVERIFY(!rankings->choices().showTop10);
    }

    void tileWidthFollowsTheAvailableWidth()
    {
        HistoricalSections sections;
        // The flag stays false throughout, so the change in tile width can come only from the
        // available width.
        sections.setWide(false);
        sections.setAnalytics(emptySalesAnalytics());
        sections.resize(701, 2000);
        sections.show();
        QCOMPARE(sections.findChildren<ReportKpiTile *>().first()->width(), 166);
        // One pixel less crosses the limit. The new width is read straight after the resize, so
        // the tiles must be laid out again as part of it and not on a later turn.
        sections.resize(700, 2000);
        QCOMPARE(sections.findChildren<ReportKpiTile *>().first()->width(), 344);
    }

    void rankingRows()
    {
        const SalesAnalytics a = productsAnalytics(25);
        RankingChoices choices;
        // Default choices keep the Top 10, which cuts the 25 products to 10.
        QCOMPARE(rankingEntries(a, RankingTab::Products, choices).size(), 10);
        choices.query = QStringLiteral("ca");
        const QList<RankingEntry> found = rankingEntries(a, RankingTab::Products, choices);
        // "Café", "Cable USB" and "Azúcar", five each: a search lists beyond the Top 10.
        QCOMPARE(found.size(), 15);
        for (const RankingEntry &entry : found)
            QVERIFY(entry.title.toLower().contains(QStringLiteral("ca")));

        // Back to the defaults, which also clears the search. A query left over would narrow the
        // lists below.
        choices = {};
        choices.productSort = ProductRankingSort::margin;
        const QList<RankingEntry> byMargin = rankingEntries(a, RankingTab::Products, choices);
        // The row comes first but keeps its position 7: sorting reorders the entries and does not
        // number them again.
        QCOMPARE(byMargin.first().position, 7);
        choices.productSort = ProductRankingSort::unconfiguredCost;
        const QList<RankingEntry> withoutCost = rankingEntries(a, RankingTab::Products, choices);
        // This order also filters: only rows without a cost remain, at every fourth position. Six
        // of them fit within the Top 10 limit.
        QCOMPARE(positions(withoutCost), (QList<int>{4, 8, 12, 16, 20, 24}));
        QCOMPARE(*withoutCost.first().chip, QStringLiteral("⚠️ Sin costo"));
        // The first product without a cost is at position 4, so a list of three has nothing to
        // show.
        QVERIFY(rankingEntries(productsAnalytics(3), RankingTab::Products, choices).isEmpty());
        QCOMPARE(rankingEmptyText(RankingTab::Products),
                 QStringLiteral("No hay productos que coincidan."));

        choices = {};
        const QList<RankingEntry> first = rankingEntries(a, RankingTab::Products, choices);
        // A fractional quantity is written with two decimals, while a whole one, as in the next
        // row, has none.
        QCOMPARE(first[0].subtitle, QStringLiteral("Vendidas: 2.50 un. • Ganancia: $100.00"));
        QCOMPARE(first[1].subtitle, QStringLiteral("Vendidas: 4 un. • Ganancia: $100.00"));
        QCOMPARE(*first[0].chip, QStringLiteral("10.0% margen"));
        QCOMPARE(first[0].amount, QStringLiteral("$1000.00"));
    }

    void rankingsCardTabsAndMenu()
    {
        SalesAnalytics a = productsAnalytics(12);
        // Twelve clients, two above the limit, so that turning the Top 10 off makes a difference.
        // The suppliers stay empty for the last tab.
        for (int i = 0; i < 12; ++i)
            a.clientRows.append({i + 1, QStringLiteral("Cliente %1").arg(i), 2, 100.0 - i});
        RankingsCard card;
        card.setAnalytics(a);
        // The card must be shown, since isVisible() is false for any child of a hidden window and
        // the checks below would mean nothing.
        card.show();
        auto *sort = card.findChild<QToolButton *>(QStringLiteral("rankingSort"));
        QVERIFY(sort->isVisible());
        QCOMPARE(card.model()->rowCount(), 10);
        card.findChild<QTabBar *>()->setCurrentIndex(1);
        // Only the products tab offers a choice of order, so the button goes away on the others.
        QVERIFY(!sort->isVisible());
        QCOMPARE(card.model()->rowCount(), 10);
        QCOMPARE(card.model()->entry(0).subtitle, QStringLiteral("Operaciones: 2 tickets"));
        QTest::mouseClick(card.findChild<QPushButton *>(QStringLiteral("rankingAll")),
                          Qt::LeftButton);
        // Lifting the limit refills the model at once with all twelve clients.
        QCOMPARE(card.model()->rowCount(), 12);
        card.findChild<QTabBar *>()->setCurrentIndex(2);
        QVERIFY(!sort->isVisible());
        QCOMPARE(card.findChild<QLabel *>(QStringLiteral("rankingEmpty"))->text(),
                 QStringLiteral("No hay datos de proveedores en este período."));
        // The label could exist with the right text and still be hidden, so its visibility is
        // checked apart.
        QVERIFY(card.findChild<QLabel *>(QStringLiteral("rankingEmpty"))->isVisible());
    }
};

// This macro defines main(), so each of these test files has to be built as a program of its own.
QTEST_MAIN(ReportSectionsTest)
#include "tst_report_sections.moc"
