// What the reports count of sales written by the point of sale's own writers: a return that
// gives a voucher, the voucher paying a later sale, an annulment, and exempt lines.
#include "support/SalesTestFixture.h"

#include "pos/returns/ExchangeService.h"
#include "pos/sales/CreditNote.h"
#include "reports/ReportService.h"

#include "support/FixedClock.h"

#include <QTest>

#include <ctime>

namespace {

const ReportPeriod kMarch = customReportPeriod(QDate(2025, 3, 1), QDate(2025, 3, 31));

User administrator()
{
    User user = initUser();
    user.id = 1;
    user.name = QStringLiteral("Dueña");
    user.role = QStringLiteral("ADMIN");
    return user;
}

double figureOf(const OrderedFigures<QString> &figures, const QString &key)
{
    for (const auto &[name, amount] : figures) {
        if (name == key)
            return amount;
    }
    return -1;
}

} // namespace

class ReportCountsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("TZ", "America/Argentina/Buenos_Aires");
        tzset();
    }
    void returnedUnitsAndVouchersCountOnce();
    void exemptLinesBaseIsWhatTheyPaid_data();
    void exemptLinesBaseIsWhatTheyPaid();
};

void ReportCountsTest::returnedUnitsAndVouchersCountOnce()
{
    FixedClock clock(DateTime::fromLocal(2025, 3, 10, 10));
    SalesTestFixture f;
    ExchangeService exchanges(f.db(),
                              [&f](const QString &key) { return f.granted().contains(key); });
    f.logIn(administrator());
    Product yerba = f.product(QStringLiteral("Yerba"), 1000, 10);
    yerba.costPrice = 400;
    yerba = f.store(yerba);

    // Two sold in cash, one of them brought back for a voucher that pays a later sale.
    const Sale sold = *f.complete(xReceipt({cartLine(yerba, 2)})).sale;
    clock.set(DateTime::fromLocal(2025, 3, 10, 11));
    const ReturnResult returned = exchanges.returnUnits(sold.id, {{0, 1}});
    QVERIFY2(returned.voucher, qPrintable(returned.outcome.message));
    QCOMPARE(returned.voucher->amount, 1000.0);
    clock.set(DateTime::fromLocal(2025, 3, 10, 12));
    SaleRequest byVoucher = xReceipt({cartLine(yerba, 1)});
    byVoucher.appliedVoucherCodes = {returned.voucher->code};
    byVoucher.vouchersAmount = 1000;
    const SaleOutcome paid = f.complete(byVoucher);
    QVERIFY2(paid.sale, qPrintable(paid.outcome.message));
    // One more sold in cash and annulled.
    clock.set(DateTime::fromLocal(2025, 3, 10, 13));
    const Sale annulled = *f.complete(xReceipt({cartLine(yerba, 1)})).sale;
    clock.set(DateTime::fromLocal(2025, 3, 10, 14));
    QVERIFY(f.service().createCreditNote(annulled.id, std::nullopt, annulmentReasons()).sale);

    const SalesAnalytics a = ReportService(f.db()).computeSalesAnalytics(kMarch, administrator(),
                                                                         false);
    // Two units left the shop for good: the one kept of the first sale, the one the voucher paid.
    QCOMPARE(a.revenue, 2000.0);
    QCOMPARE(a.cogs, 800.0);
    QCOMPARE(a.productRows.size(), 1);
    QCOMPARE(a.productRows[0].qty, 2.0);
    QCOMPARE(a.productRows[0].revenue, 2000.0);
    QCOMPARE(a.categoryRows[0].revenue, 2000.0);
    QCOMPARE(a.clientRows[0].total, 2000.0);
    QCOMPARE(a.dailyRevenue, (OrderedFigures<DateTime>{{DateTime::fromLocal(2025, 3, 10), 2000}}));
    QCOMPARE(a.dailyCost, (OrderedFigures<DateTime>{{DateTime::fromLocal(2025, 3, 10), 800}}));
    QCOMPARE(a.hourlyRevenue[10].second, 1000.0);
    QCOMPARE(a.hourlyRevenue[12].second, 1000.0);
    // The cash the drawer kept, and what the voucher paid under its own name.
    QCOMPARE(figureOf(a.paymentMethodTotals, QStringLiteral("Efectivo")), 1000.0);
    QCOMPARE(figureOf(a.paymentMethodTotals, QStringLiteral("Vale")), 1000.0);
    // Tickets: the first sale (partly returned) and the one the voucher paid; neither the
    // annulled sale nor its credit note.
    QCOMPARE(a.salesCount, 4);
    QCOMPARE(a.ticketCount, 2);
    QCOMPARE(a.ticketAverage, 1000.0);
    // February had no sale: no growth to show.
    QVERIFY(!a.growth);
}

void ReportCountsTest::exemptLinesBaseIsWhatTheyPaid_data()
{
    QTest::addColumn<bool>("storedBefore");
    QTest::newRow("sold now") << false;
    QTest::newRow("stored with an exempt net of 0") << true;
}

void ReportCountsTest::exemptLinesBaseIsWhatTheyPaid()
{
    QFETCH(bool, storedBefore);
    FixedClock clock(DateTime::fromLocal(2025, 3, 10, 10));
    SalesTestFixture f;
    f.logIn(administrator());
    const Product yerba = f.product(QStringLiteral("Yerba"), 1210, 10);
    const Product bread = f.product(QStringLiteral("Pan"), 500, 10, 0);
    // 1710 of lines, 171 taken off by a promotion spread over both.
    SaleRequest request = invoice({cartLine(yerba, 1), cartLine(bread, 1)});
    request.total = 1539;
    Sale sale = *f.complete(request).sale;
    const double breadPaid = 500 - *sale.items[1].discountAmount;
    QCOMPARE(breadPaid, 450.0);
    QCOMPARE(sale.exemptAmount, std::optional<double>(450));
    if (storedBefore) {
        sale.items[1].netAmount = 0;
        f.store(sale);
    } else {
        QCOMPARE(sale.items[1].netAmount, std::optional<double>(450));
    }

    const SalesAnalytics a = ReportService(f.db()).computeSalesAnalytics(kMarch, administrator(),
                                                                         false);
    QCOMPARE(a.vatRateRows.size(), 2);
    const VatRateRow &exempt = a.vatRateRows[1];
    QCOMPARE(exempt.label, QStringLiteral("Exento / No Gravado"));
    QCOMPARE(exempt.grossBase, 450.0);
    QCOMPARE(exempt.netBase, 450.0);
    QCOMPARE(exempt.grossVat, 0.0);
    QCOMPARE(a.exemptTotal, 450.0);
    QCOMPARE(a.vatRateRows[0].grossBase + a.vatRateRows[0].grossVat + exempt.grossBase, 1539.0);
}

QTEST_GUILESS_MAIN(ReportCountsTest)
#include "tst_report_counts.moc"
