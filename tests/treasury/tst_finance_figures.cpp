// The finance hub's plain figures: the cash-flow projection, the coupon and cheque summaries,
// and the derived holders that keep them over the treasury's lists.

#include "TreasuryFixture.h"

#include "treasury/finance/CardCouponSummary.h"
#include "treasury/finance/CashflowProjection.h"
#include "treasury/finance/ChequeSummary.h"
#include "treasury/finance/FinanceHubState.h"


#include <QTest>

namespace {

// Noon is the default, so a case that cares only about the calendar day stays clear of midnight.
// Cases that test the edges of a day pass the hour and minute themselves, such as 23:59 or 00:00.
DateTime day(int year, int month, int dayOfMonth, int hour = 12, int minute = 0)
{
    return DateTime::fromLocal(year, month, dayOfMonth, hour, minute);
}

// With no net given, netAmount stays empty, which is a different case from a net of 0. The bank
// and number are fixed because the expected titles spell them out, as in "Cheque Galicia N°77".
CheckRecord cheque(CheckStatus status, CheckType type, double amount,
                   std::optional<double> net = std::nullopt, DateTime paid = day(2026, 6, 20))
{
    CheckRecord c;
    c.status = status;
    c.checkType = type;
    c.amount = amount;
    c.netAmount = net;
    c.bank = QStringLiteral("Galicia");
    c.checkNumber = QStringLiteral("77");
    c.issuerName = QStringLiteral("Ana");
    c.paymentDate = paid;
    c.issueDate = day(2026, 6, 1);
    return c;
}

// The three amounts agree with each other: a net of 50 gives a gross of 60 and a commission of 10.
// When the net is kAbsentReal the gross is derived from it too, and the summary cases expect both
// to count as 0 while the commission still counts as 10.
CardTransaction coupon(const QString &status, double net, DateTime settles = day(2026, 6, 15))
{
    CardTransaction c = initCardTransaction();
    c.status = status;
    c.cardBrand = QStringLiteral("Visa");
    c.cardType = QStringLiteral("Crédito");
    c.netAmount = net;
    c.grossAmount = net + 10;
    c.commissionAmount = 10;
    c.transactionDate = day(2026, 6, 1);
    c.estimatedSettlementDate = settles;
    return c;
}

// Pass std::nullopt for an order that has no invoice number at all; leaving the argument out gives
// "A-1".
PurchaseOrder order(qint64 supplierId, double total, DateTime due,
                    std::optional<QString> invoice = QStringLiteral("A-1"))
{
    PurchaseOrder o;
    o.supplierId = supplierId;
    o.total = total;
    o.dueDate = due;
    o.invoiceNumber = invoice;
    o.date = day(2026, 6, 1);
    return o;
}

// The id is what ties a supplier to its orders: an order enters the projection when its supplierId
// is found among the owed suppliers.
Supplier owedSupplier(qint64 id)
{
    Supplier s = initSupplier();
    s.id = id;
    s.balance = 500;
    return s;
}

// The four lists that buildCashflowProjection takes, in the order of its arguments. Each defaults
// to empty, so a row can stop after the last list it needs, while a list that is skipped in
// between must be written as {}.
struct ProjectionCase
{
    QList<CheckRecord> cheques = {};
    QList<CardTransaction> coupons = {};
    QList<PurchaseOrder> orders = {};
    QList<Supplier> owed = {};
};

// Keeps the order of the entries, so comparing the titles checks the sorting as well as which
// sources were let in.
QStringList titles(const CashflowProjection &projection)
{
    QStringList result;
    for (const AgendaEntry &entry : projection.entries)
        result << entry.title;
    return result;
}

} // namespace

// QTest carries column values through the meta-type system, which needs the struct registered. The
// macro specializes a Qt template, so it has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(ProjectionCase)

class TestFinanceFigures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void projection_data();
    void projection();
    void projectionTexts();
    void couponSummary_data();
    void couponSummary();
    void chequeSummary();
    void derivedHoldersFollowTheLists();
};

// Each row gives the sources, the titles in the expected order and the two totals. Amounts within
// a row mostly differ from one another, so a source that is wrongly counted or left out shows up
// in a total.
void TestFinanceFigures::projection_data()
{
    QTest::addColumn<ProjectionCase>("sources");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<double>("incoming");
    QTest::addColumn<double>("outgoing");

    const Supplier owed = owedSupplier(4);
    QTest::newRow("nothing") << ProjectionCase{} << QStringList{} << 0.0 << 0.0;
    // A third party cheque comes in at its net when it has one: 988 is expected, not the face
    // amount of 1000.
    QTest::newRow("third party with a net")
        << ProjectionCase{{cheque(CheckStatus::InPortfolio, CheckType::ThirdParty, 1000, 988)}}
        << QStringList{QStringLiteral("Cheque Galicia N°77")} << 988.0 << 0.0;
    // Without a net the face amount is used, and a deposited cheque still counts as money to come.
    QTest::newRow("third party without a net")
        << ProjectionCase{{cheque(CheckStatus::Deposited, CheckType::ThirdParty, 1000)}}
        << QStringList{QStringLiteral("Cheque Galicia N°77")} << 1000.0 << 0.0;
    // An own cheque is debited at its full face amount, so the net of 988 is ignored and 1000 goes
    // out.
    QTest::newRow("own with a net counts its amount")
        << ProjectionCase{{cheque(CheckStatus::InPortfolio, CheckType::Own, 1000, 988)}}
        << QStringList{QStringLiteral("Cheque Propio Galicia N°77")} << 0.0 << 1000.0;
    // Had one of these slipped through, its amount of 1, 2, 3 or 50 would appear in a total.
    QTest::newRow("bounced, cleared, transferred cheques and settled coupons skipped")
        << ProjectionCase{{cheque(CheckStatus::Bounced, CheckType::ThirdParty, 1),
                           cheque(CheckStatus::Cleared, CheckType::Own, 2),
                           cheque(CheckStatus::TransferredToSupplier, CheckType::ThirdParty, 3)},
                          {coupon(QStringLiteral("settled"), 50)}}
        << QStringList{} << 0.0 << 0.0;
    // Supplier 4 is the one that is owed, so the 300 of supplier 9 is dropped although it falls
    // due first, and 200 goes out instead of 500.
    QTest::newRow("paid supplier's order skipped")
        << ProjectionCase{{}, {}, {order(9, 300, day(2026, 6, 11)), order(4, 200, day(2026, 6, 12))},
                          {owed}}
        << QStringList{QStringLiteral("Vto. Factura A-1")} << 0.0 << 200.0;
    // The cheque is in the first list but is dated the 17th, and the order from a later list is
    // due on the 11th. The expected titles therefore need one sort by date over all sources, not
    // one list after another.
    QTest::newRow("order due tomorrow before a cheque of next week")
        << ProjectionCase{{cheque(CheckStatus::InPortfolio, CheckType::ThirdParty, 100, {},
                                  day(2026, 6, 17))},
                          {},
                          {order(4, 40, day(2026, 6, 11))},
                          {owed}}
        << QStringList{QStringLiteral("Vto. Factura A-1"), QStringLiteral("Cheque Galicia N°77")}
        << 100.0 << 40.0;
    // Past dates are not filtered out: the order due on 2 May comes first. The incoming 50 is 30 +
    // 20, so both ends of 10 June are in.
    QTest::newRow("overdue and due today at 00:00 and 23:59 listed")
        << ProjectionCase{{},
                          {coupon(QStringLiteral("pending"), 30, day(2026, 6, 10, 23, 59)),
                           coupon(QStringLiteral("pending"), 20, day(2026, 6, 10, 0, 0))},
                          {order(4, 5, day(2026, 5, 2))},
                          {owed}}
        << QStringList{QStringLiteral("Vto. Factura A-1"), QStringLiteral("Liquidación Visa Crédito"),
                       QStringLiteral("Liquidación Visa Crédito")}
        << 50.0 << 5.0;
    // The order is 31 December 23:00, 1 January 09:00, 2 January. Sorting by month and day without
    // the year would put December last. The own cheque and both orders all go out: 1 + 2 + 3 = 6.
    QTest::newRow("across New Year in date order")
        << ProjectionCase{{cheque(CheckStatus::InPortfolio, CheckType::Own, 1, {},
                                  day(2027, 1, 2))},
                          {},
                          {order(4, 2, day(2026, 12, 31, 23, 0),
                                 QStringLiteral("B-2")),
                           order(4, 3, day(2027, 1, 1, 9, 0), QStringLiteral("B-3"))},
                          {owed}}
        << QStringList{QStringLiteral("Vto. Factura B-2"), QStringLiteral("Vto. Factura B-3"),
                       QStringLiteral("Cheque Propio Galicia N°77")}
        << 0.0 << 6.0;
}

// Runs once for each row of projection_data, which Qt Test finds by the "_data" suffix. QTEST
// compares a value with the column of that name in the current row.
void TestFinanceFigures::projection()
{
    QFETCH(ProjectionCase, sources);
    const CashflowProjection projection
        = buildCashflowProjection(sources.cheques, sources.coupons, sources.orders, sources.owed);
    QTEST(titles(projection), "titles");
    QTEST(projection.totalIncoming, "incoming");
    QTEST(projection.totalOutgoing, "outgoing");
    // The net has no column of its own; it is checked against the two totals in every row.
    QCOMPARE(projection.net, projection.totalIncoming - projection.totalOutgoing);
}

// The five entries have different dates, 1, 2, 15, 16 and 20 June, so each index below points at a
// known source: received cheque, own cheque, two coupons, order.
void TestFinanceFigures::projectionTexts()
{
    // Has neither authorization code nor terminal name, which the subtitle replaces with "S/N" and
    // "POS".
    CardTransaction bare = coupon(QStringLiteral("pending"), 70);
    bare.installments = 3;
    // Has the code and the terminal but no net and no number of installments. It must show 1
    // installment and an amount of 0, and it stays in the agenda in spite of that.
    CardTransaction absent = coupon(QStringLiteral("pending"), kAbsentReal, day(2026, 6, 16));
    absent.installments = kAbsentInteger;
    absent.authorizationCode = QStringLiteral("A9");
    absent.terminalName = QStringLiteral("Caja 2");
    const CashflowProjection projection = buildCashflowProjection(
        {cheque(CheckStatus::Deposited, CheckType::ThirdParty, 10, {}, day(2026, 6, 1)),
         cheque(CheckStatus::InPortfolio, CheckType::Own, 10, {}, day(2026, 6, 2))},
        {bare, absent}, {order(4, kAbsentReal, day(2026, 6, 20), std::nullopt)},
        {owedSupplier(4)});
    QCOMPARE(projection.entries.size(), 5);
    const QList<AgendaEntry> &e = projection.entries;
    QCOMPARE(e[0].subtitle, QStringLiteral("Emisor: Ana (Depositado)"));
    QCOMPARE(e[0].group, QStringLiteral("Cheques a Cobrar"));
    QCOMPARE(e[1].subtitle, QStringLiteral("A debitar / vencer"));
    QCOMPARE(e[1].group, QStringLiteral("Cheques Propios Emitidos"));
    QCOMPARE(e[2].subtitle, QStringLiteral("Cupón: S/N | Terminal: POS (3 cuota/s)"));
    QCOMPARE(e[2].group, QStringLiteral("Liquidación Tarjetas"));
    QCOMPARE(e[3].subtitle, QStringLiteral("Cupón: A9 | Terminal: Caja 2 (1 cuota/s)"));
    QCOMPARE(e[3].amount, 0.0);
    // Without an invoice number the title ends right after the prefix, with its trailing space
    // kept.
    QCOMPARE(e[4].title, QStringLiteral("Vto. Factura "));
    QCOMPARE(e[4].subtitle, QStringLiteral("Proveedor ID #4"));
    QCOMPARE(e[4].group, QStringLiteral("Facturas por Pagar"));
    QCOMPARE(e[4].amount, 0.0);
    // 10 from the received cheque, 70 from the first coupon and 0 from the one without a net. The
    // outgoing 10 is the own cheque, to which the order without a total adds 0.
    QCOMPARE(projection.totalIncoming, 80.0);
    QCOMPARE(projection.totalOutgoing, 10.0);
}

void TestFinanceFigures::couponSummary_data()
{
    QTest::addColumn<QList<CardTransaction>>("coupons");
    QTest::addColumn<QList<double>>("figures"); // gross, pending net, settled net, commissions
    QTest::addColumn<int>("pending");
    QTest::addColumn<int>("settled");

    QTest::newRow("none") << QList<CardTransaction>{} << QList<double>{0, 0, 0, 0} << 0 << 0;
    // The status is compared exactly: "Pending" with a capital is neither pending nor settled, so
    // its 5 is in no net and no count. It still adds to the gross, 100 + 50 + 15 = 165, and to the
    // commissions, 3 × 10 = 30.
    QTest::newRow("pending, settled and another status")
        << QList<CardTransaction>{coupon(QStringLiteral("pending"), 90),
                                  coupon(QStringLiteral("settled"), 40),
                                  coupon(QStringLiteral("Pending"), 5)}
        << QList<double>{165, 90, 40, 30} << 1 << 1;
    // The coupon is still counted as pending, and its commission of 10 is kept, although its gross
    // and net add 0.
    QTest::newRow("absent amounts count 0")
        << QList<CardTransaction>{coupon(QStringLiteral("pending"), kAbsentReal)}
        << QList<double>{0, 0, 0, 10} << 1 << 0;
}

void TestFinanceFigures::couponSummary()
{
    QFETCH(QList<CardTransaction>, coupons);
    QFETCH(QList<double>, figures);
    const CardCouponSummary summary = summarizeCardCoupons(coupons);
    // The extra parentheses are needed because the preprocessor would otherwise split the braced
    // list into several macro arguments at its commas.
    QCOMPARE((QList<double>{summary.grossVolume, summary.pendingNet, summary.settledNet,
                            summary.commissionsRetained}),
             figures);
    QTEST(summary.pendingCount, "pending");
    QTEST(summary.settledCount, "settled");
}

void TestFinanceFigures::chequeSummary()
{
    // Face amounts, never the net; each status on its own.
    const ChequeSummary summary = summarizeCheques(
        {cheque(CheckStatus::InPortfolio, CheckType::ThirdParty, 1000, 988),
         cheque(CheckStatus::InPortfolio, CheckType::Own, 500),
         cheque(CheckStatus::Deposited, CheckType::ThirdParty, 7),
         cheque(CheckStatus::Cleared, CheckType::ThirdParty, 8),
         cheque(CheckStatus::TransferredToSupplier, CheckType::ThirdParty, 9),
         cheque(CheckStatus::Bounced, CheckType::ThirdParty, kAbsentReal)});
    // Own and third party cheques share a status total: 1000 + 500 = 1500, without the net of 988.
    QCOMPARE(summary.inPortfolio.count, 2);
    QCOMPARE(summary.inPortfolio.amount, 1500.0);
    QCOMPARE(summary.deposited.amount, 7.0);
    QCOMPARE(summary.cleared.amount, 8.0);
    QCOMPARE(summary.transferredToSupplier.amount, 9.0);
    // A cheque without an amount is still counted, and adds 0 to the sum instead of spoiling it.
    QCOMPARE(summary.bounced.count, 1);
    QCOMPARE(summary.bounced.amount, 0.0);
    QCOMPARE(summarizeCheques({}).inPortfolio.count, 0);
}

// Follows the derived figures through a save, a settlement and a failed load, with the same hub
// holding them throughout.
void TestFinanceFigures::derivedHoldersFollowTheLists()
{
    TreasuryFixture fixture;
    FinanceHubState hub(fixture.treasury());
    // Reading the figures before anything is stored makes the holders work out their empty values
    // first, so the later checks show that held values are replaced.
    QCOMPARE(hub.cashflowProjection().value().entries.size(), 0);
    QCOMPARE(hub.cardCouponSummary().value().pendingCount, 0);

    CardTransaction pending = coupon(QStringLiteral("pending"), 90);
    // The save also fills in pending.id, which settleCardTransaction needs further down.
    fixture.treasury().financeRepository().saveCardTransaction(pending);
    CheckRecord received = cheque(CheckStatus::InPortfolio, CheckType::ThirdParty, 100);
    fixture.treasury().financeRepository().saveCheque(received);
    QCOMPARE(hub.cardCouponSummary().value().pendingNet, 90.0);
    QCOMPARE(hub.chequeSummary().value().inPortfolio.count, 1);
    // 90 from the coupon's net and 100 from the cheque's face amount, as it has no net.
    QCOMPARE(hub.cashflowProjection().value().totalIncoming, 190.0);

    // Settling moves the net to the bank and out of the agenda.
    QVERIFY(fixture.treasury().financeRepository().settleCardTransaction(pending.id));
    QCOMPARE(hub.cardCouponSummary().value().settledNet, 90.0);
    QCOMPARE(hub.cardCouponSummary().value().pendingNet, 0.0);
    QCOMPARE(hub.cashflowProjection().value().totalIncoming, 100.0);

    // A failing list counts as empty: the figures stay available.
    fixture.db().exec(QStringLiteral("DROP TABLE \"CheckRecord\""));
    // The table was dropped directly in the database, which the list holder does not notice.
    // Invalidating it forces the reload that then fails.
    fixture.treasury().cheques().invalidate();
    QCOMPARE(hub.chequeSummary().value().inPortfolio.count, 0);
    QCOMPARE(hub.cashflowProjection().value().totalIncoming, 0.0);
}

// No widgets are used here, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestFinanceFigures)
#include "tst_finance_figures.moc"
