// Sales made at the counter by a cashier and annulled by an administrator, through the point
// of sale's own writers: every figure of the reports and the VAT book nets to exactly 0.
#include "support/SalesTestFixture.h"

#include "reports/ProfitabilityCsv.h"
#include "reports/ReportService.h"
#include "reports/VatSalesBook.h"

#include "support/FixedClock.h"

#include <QTest>

#include <ctime>

namespace {

// The role doubles as the user's name; the id is what ties sales and reports to the person.
User userWithRole(qint64 id, const QString &role)
{
    User user = initUser();
    user.id = id;
    user.name = role;
    user.role = role;
    return user;
}

// The CAE is built from the note type alone, padded to four digits: type 3 gives 75000000000003.
// The number plays no part in it, so a later check can rebuild the same CAE with any number.
ReceiptAuthorization electronicNote(qint64 type, qint64 number)
{
    ReceiptAuthorization a;
    a.invoiceType = type;
    a.pointOfSale = 2;
    a.invoiceNumber = number;
    a.cae = QStringLiteral("7500000000%1").arg(type, 4, 10, QLatin1Char('0'));
    a.caeVoidDate = DateTime::fromLocal(2025, 3, 20);
    return a;
}

// Gives -1 for a kind that is not listed, so a missing entry is not mistaken for a count of 0.
int countOf(const SalesAnalytics &a, const QString &kind)
{
    for (const auto &[key, count] : a.voucherCounts) {
        if (key == kind)
            return count;
    }
    return -1;
}

} // namespace

class AnnulledSalesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Qt Test runs initTestCase before the other test functions, so the zone is set before any
        // local date is made. The tzset call makes the C library read the changed variable.
        qputenv("TZ", "America/Argentina/Buenos_Aires");
        tzset();
    }
    void everythingNetsToZero_data();
    void everythingNetsToZero();
};

void AnnulledSalesTest::everythingNetsToZero_data()
{
    QTest::addColumn<qint64>("viewer"); // 0: the administrator
    QTest::newRow("administrator") << qint64(0);
    QTest::newRow("the cashier who sold") << qint64(2);
}

void AnnulledSalesTest::everythingNetsToZero()
{
    QFETCH(qint64, viewer);
    // 22:30 in Buenos Aires, three hours behind UTC, is already 01:30 of the next day in UTC, so
    // the local and UTC dates of the sales differ.
    FixedClock clock(DateTime::fromLocal(2025, 3, 10, 22, 30));
    SalesTestFixture f;
    const User cashier = userWithRole(2, QStringLiteral("CAJERO"));
    const User admin = userWithRole(1, QStringLiteral("ADMIN"));
    Product yerba = f.product(QStringLiteral("Yerba"), 1210, 50);
    // A cost with odd cents makes it likely that a sale and its note rounded differently would
    // leave a remainder.
    yerba.costPrice = 700.33;
    yerba.category = QStringLiteral("Almacén");
    // The cart lines below are built from the product that store returns, after its cost and
    // category have been set.
    yerba = f.store(yerba);
    // Rice at 10.5% and bread at 0% join yerba's rate, which gives the three VAT rows expected
    // later.
    Product rice = f.product(QStringLiteral("Arroz"), 110.5, 50, 10.5);
    rice.costPrice = 61.7;
    rice = f.store(rice);
    const Product bread = f.product(QStringLiteral("Pan"), 100, 50, 0);
    const Client client = f.client(QStringLiteral("Carla"));
    const Voucher voucher = f.voucher(QStringLiteral("VCH-9"), 150);

    // The cashier must be logged in before the sales are made, since the notes are later checked
    // for this seller.
    f.logIn(cashier);
    CartLine free = cartLine(yerba, 1);
    free.isBonus = true;
    free.promotionName = QStringLiteral("Llevá 2, pagá 1");
    const QList<CartLine> lines{cartLine(yerba, 2), free, cartLine(rice, 3), cartLine(bread, 1.5)};
    // Order matters: entries 0 to 3 follow the invoice kinds and entry 4 is the internal receipt.
    // The notes below pick their sale by this index.
    QList<Sale> sales;
    const QStringList kinds{QStringLiteral("Factura A"), QStringLiteral("Factura B"),
                            QStringLiteral("Factura C"), QStringLiteral("Factura M")};
    for (const QString &kind : kinds) {
        SaleRequest request = invoice(lines, kind);
        request.client = client;
        request.appliedPromoNames = {QStringLiteral("Llevá 2, pagá 1")};
        // The total is 121.37 below the cart's subtotal, so the notes have to reverse a discount
        // as well as the lines.
        request.total = cartSubtotal(lines) - 121.37;
        // Only this invoice goes on the client's current account and uses the voucher, so the
        // voucher is spent once.
        if (kind == QLatin1String("Factura B")) {
            request.paymentMethod = currentAccountMethod();
            request.appliedVoucherCodes = {voucher.code};
            request.vouchersAmount = 150;
        }
        const SaleOutcome sold = f.complete(request);
        QVERIFY2(sold.sale, qPrintable(sold.outcome.message));
        sales.append(*sold.sale);
    }
    const SaleOutcome internal = f.complete(xReceipt(lines));
    QVERIFY(internal.sale);
    sales.append(*internal.sale);

    // An administrator makes the notes on the following day, yet each must keep the cashier as
    // seller. If it took the administrator instead, the cashier's own report would hold the sales
    // without their reversals.
    f.logIn(admin);
    clock.set(DateTime::fromLocal(2025, 3, 11, 9));
    // Runs parallel to the invoice kinds: 3 for A, 8 for B, 13 for C and 53 for M.
    const QList<qint64> noteTypes{3, 8, 13, 53};
    for (int i = 0; i < 4; ++i) {
        const SaleOutcome note = f.service().createCreditNote(
            sales[i].id, electronicNote(noteTypes[i], 40 + i), annulmentReasons());
        QVERIFY2(note.sale, qPrintable(note.outcome.message));
        QCOMPARE(note.sale->sellerId, std::optional<qint64>(cashier.id));
    }
    // An internal receipt is annulled without any electronic authorization.
    QVERIFY(f.service().createCreditNote(sales[4].id, std::nullopt, annulmentReasons()).sale);

    const std::optional<User> user = viewer ? std::optional(cashier) : std::optional(admin);
    const ReportPeriod march = customReportPeriod(QDate(2025, 3, 1), QDate(2025, 3, 31));
    const SalesAnalytics a = ReportService(f.db()).computeSalesAnalytics(march, user, false);
    // Five sales and five notes: annulled sales stay in the count and are not removed in pairs.
    QCOMPARE(a.salesCount, 10);
    // Qt compares doubles by relative difference, so against 0.0 there is no tolerance and even a
    // tiny rounding remainder fails. The average and the percentages must also come out as 0, not
    // as NaN.
    for (double figure :
         {a.revenue, a.cogs, a.netProfit, a.netBase, a.netVat, a.exemptTotal, a.fiscalNetVat,
          a.internalNetVat, a.ticketAverage, a.marginPercent, a.markupPercent})
        QCOMPARE(figure, 0.0);
    // Guards against an empty report, where the zeros above would hold without proving anything.
    QVERIFY(a.internalGrossVat > 0);
    QCOMPARE(a.internalCreditNotesVat, a.internalGrossVat);
    QCOMPARE(a.fiscalCreditNotesVat, a.fiscalGrossVat);
    QCOMPARE(a.grossInvoiced, a.creditNotesTotal);
    for (const auto &[method, total] : a.paymentMethodTotals)
        QCOMPARE(total, 0.0);
    // The free unit of yerba falls under the same product as the paid ones, so four cart lines
    // give three rows.
    QCOMPARE(a.productRows.size(), 3);
    for (const ProductRankingRow &row : a.productRows) {
        QCOMPARE(row.qty, 0.0);
        QCOMPARE(row.revenue, 0.0);
        QCOMPARE(row.profit, 0.0);
    }
    for (const CategoryProfitRow &row : a.categoryRows) {
        QCOMPARE(row.qty, 0.0);
        QCOMPARE(row.revenue, 0.0);
        QCOMPARE(row.cost, 0.0);
    }
    QCOMPARE(a.vatRateRows.size(), 3);
    for (const VatRateRow &row : a.vatRateRows) {
        QVERIFY(row.rate == 0
                || row.grossBase > 0); // exempt lines keep their amount out of the base
        QCOMPARE(row.netBase, 0.0);
        QCOMPARE(row.netVat, 0.0);
    }
    for (const ClientRankingRow &row : a.clientRows)
        QCOMPARE(row.total, 0.0);
    for (const QString &letter :
         {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("M")}) {
        QCOMPARE(countOf(a, QStringLiteral("Factura ") + letter), 1);
        QCOMPARE(countOf(a, QStringLiteral("Nota de Crédito ") + letter), 1);
    }
    QCOMPARE(countOf(a, QStringLiteral("Comprobante X")), 1);
    QCOMPARE(countOf(a, QStringLiteral("Nota de Crédito X")), 1);

    // The comma before and the line end after each 0.0 pin the whole value: -0.0 or 0.01 would not
    // match.
    const QByteArray profitability = profitabilityCsv(march, a, DateTime::now());
    for (const char *row :
         {"Facturacion Bruta Total,0.0\r\n", "Costo de Mercaderia Vendida (CMV),0.0\r\n",
          "Ganancia Neta Real,0.0\r\n", "Ticket Promedio,0.0\r\n"})
        QVERIFY2(profitability.contains(row), row);

    // The cashier's book is narrowed by user id; the administrator passes no id.
    const QByteArray book = vatSalesBookCsv(
        f.db(), march, viewer ? std::optional(viewer) : std::nullopt, DateTime::now());
    // The totals row closes the file with no line break after it.
    QVERIFY(book.endsWith("\r\n\r\nTOTALES NETOS,,,,,,,,,0.00,0.00,0.00,0.00,"));
    // Each invoice must be listed beside its note. The note numbers are 40 to 43, padded to eight
    // digits as in 00000040, and its point of sale is 0002 where the invoice has 0001.
    for (int i = 0; i < 4; ++i) {
        const QString letter = kinds[i].right(1);
        QVERIFY(book.contains((QStringLiteral(",Factura %1,0001,").arg(letter)).toUtf8()));
        QVERIFY(book.contains(QStringLiteral(",Nota de Crédito NC-%1,0002,%2,%3,20/03/2025,")
                                  .arg(letter)
                                  .arg(40 + i, 8, 10, QLatin1Char('0'))
                                  .arg(electronicNote(noteTypes[i], 0).cae)
                                  .toUtf8()));
    }
    QVERIFY(book.contains(",Comprobante X,"));
    QVERIFY(book.contains(",Nota de Crédito (NC-X),"));
}

QTEST_GUILESS_MAIN(AnnulledSalesTest)
#include "tst_annulled_sales.moc"
