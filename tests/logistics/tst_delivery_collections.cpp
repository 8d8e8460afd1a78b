// Money collected on delivery enters the shift open when it was collected, by the collection's
// date and method, as a payment record of the sale, and travels to the other computers as one.

#include "LogisticsFixture.h"

#include "support/SyncComputer.h"
#include "support/SyncSamples.h"

#include "logistics/RouteStopsModel.h"
#include "logistics/screens/routes/RouteSheetScreen.h"
#include "treasury/cash/ShiftTotalsComputation.h"

#include "data/CashRegisterQueries.h"
#include "data/ClientQueries.h"
#include "data/DeliveryRouteQueries.h"
#include "data/PaymentRecordQueries.h"
#include "data/SaleQueries.h"
#include "ui/ConfirmDialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QTest>

namespace {

// Confirms the dialog of that name once it shows.
void confirmWhenAsked(const QString &dialogName)
{
    // Arm this before the call that raises the dialog. Matching the object name as well as the
    // type leaves any other confirmation unanswered, so a test fails if the wrong question
    // appears.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, dialogName] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<ConfirmDialog *>(widget);
                dialog && dialog->isVisible() && dialog->objectName() == dialogName) {
                // Stopped before the click, so that events handled during the click cannot confirm
                // twice.
                poll->stop();
                poll->deleteLater();
                dialog->confirmButton()->click();
                return;
            }
    });
    poll->start(20);
}

// The shift opened at 08:00 of the fixture's day, with no float.
struct Shift
{
    // An initial amount of 0 makes the expected cash equal to the cash taken, which the tests
    // compare directly. The local session hides the member of the same name, hence this-> when the
    // stored copy is kept.
    explicit Shift(LogisticsFixture &f) : fixture(f)
    {
        CashRegister session = initCashRegister();
        session.openedAt = DateTime::fromLocal(2026, 6, 10, 8, 0);
        session.openedBy = QStringLiteral("Beto");
        session.initialAmount = 0;
        session.status = QStringLiteral("OPEN");
        this->session = f.store(session);
    }
    // Computes the totals from the database on every call, so the same object can be asked before
    // and after a collection.
    double operator()(const QString &key) const
    {
        return computeShiftTotals(fixture.db(), session, session.openedAt).amount(key);
    }

    // A reference, so the fixture must outlive the shift; the tests declare the fixture first.
    LogisticsFixture &fixture;
    CashRegister session;
};

// Takes the sale's money on delivery: on its route sheet, or in the dispatch dialog's way.
void collect(LogisticsFixture &f, bool onRoute, const Sale &sale, const QString &method)
{
    // The route branch ignores the method argument, so its data rows must expect "Efectivo". It
    // opens the first stored route and marks stop 0, which is the sale under test only because the
    // test lists that sale first.
    if (onRoute) {
        RouteSheetScreen screen(*deliveryRouteCollection(f.db()).query().first());
        confirmWhenAsked(QStringLiteral("confirmDeliveryDialog"));
        screen.markStopDelivered(0);
        return;
    }
    // Read again from the database, so the edit is applied to the row as it stands now and not to
    // the caller's older copy.
    Sale dispatch = *saleCollection(f.db()).get(sale.id);
    dispatch.shippingStatus = QStringLiteral("Cobrado");
    dispatch.paymentMethod = method;
    QVERIFY(f.state().logistics().saveExternalDispatch(dispatch).succeeded);
}

// Gives the collection back: the stop reopened, the dispatch set back to "Entregado".
void giveBack(LogisticsFixture &f, bool onRoute, const Sale &sale)
{
    // Mirrors collect(): stop 0 of the first route, or the dispatch saved with a status other than
    // "Cobrado". The payment method is left as it was, so the reversal can be set against the same
    // total.
    if (onRoute) {
        RouteSheetScreen screen(*deliveryRouteCollection(f.db()).query().first());
        confirmWhenAsked(QStringLiteral("reopenStopDialog"));
        screen.reopenStop(0);
        return;
    }
    Sale dispatch = *saleCollection(f.db()).get(sale.id);
    dispatch.shippingStatus = QStringLiteral("Entregado");
    QVERIFY(f.state().logistics().saveExternalDispatch(dispatch).succeeded);
}

// Ordered by id, so the oldest record comes first: index 0 is the collection and index 1 its
// reversal.
QList<PaymentRecord> collectionsOf(Database &db, qint64 saleId)
{
    return filterPaymentRecordsBySale(paymentRecordCollection(db).query(), saleId)
        .orderBy(QStringLiteral("id"))
        .all();
}

} // namespace

class DeliveryCollectionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void collectedMoneyCountsInTheShiftThatTookIt_data();
    void collectedMoneyCountsInTheShiftThatTookIt();
    void aSaleCollectedBeforeCollectionsWereRecordedCountsByItsDate();
    void collectionReachesTheOtherComputerAsARecord();
};

void DeliveryCollectionsTest::collectedMoneyCountsInTheShiftThatTookIt_data()
{
    QTest::addColumn<bool>("onRoute");
    // Fractions of a day: 0.1 is 2 hours 24 minutes before the fixture's clock, still inside the
    // shift, while 1.0 falls on the day before it opened.
    QTest::addColumn<double>("daysAgo"); // of the sale
    QTest::addColumn<QString>("method");
    // The expected figures include the 300 counter sale of the test body: 300 + 800 = 1100 when
    // all is cash, or 300 and 800 apart when the collection is a transfer.
    QTest::addColumn<double>("cash");     // "Efectivo" once collected
    QTest::addColumn<double>("transfer"); // "Transferencia" once collected
    QTest::newRow("route stop, yesterday's sale") << true << 1.0 << "Efectivo" << 1100.0 << 0.0;
    // This sale's own date is inside the shift too. Counting it by that date and again by its
    // payment record would give 300 + 800 + 800 = 1900.
    QTest::newRow("route stop, today's sale, counted once")
        << true << 0.1 << "Efectivo" << 1100.0 << 0.0;
    QTest::newRow("dispatch by transfer, yesterday's sale")
        << false << 1.0 << "Transferencia" << 300.0 << 800.0;
    QTest::newRow("dispatch in cash, today's sale, counted once")
        << false << 0.1 << "Efectivo" << 1100.0 << 0.0;
}

void DeliveryCollectionsTest::collectedMoneyCountsInTheShiftThatTookIt()
{
    QFETCH(bool, onRoute);
    QFETCH(double, daysAgo);
    QFETCH(QString, method);
    QFETCH(double, cash);
    QFETCH(double, transfer);
    LogisticsFixture f;
    const Shift shift(f);
    f.sale(0.05, 300); // paid at the counter today
    // Only the dispatch rows get a carrier; a sale for a route sheet has none.
    Sale sale = f.sale(daysAgo, 800,
                       onRoute ? std::nullopt : std::optional<QString>(QStringLiteral("Andreani")));
    sale.isCashOnDelivery = true;
    sale = f.store(sale);
    if (onRoute) {
        DeliveryRoute route = initDeliveryRoute();
        route.date = f.clock().now();
        route.driverName = QStringLiteral("Rubén");
        route.status = QStringLiteral("EN_CURSO");
        Sale later = f.sale(0.2, 50); // a second stop, still to collect: no completion asked
        later.isCashOnDelivery = true;
        // The order matters: collect() and giveBack() work on stop 0, so the sale under test goes
        // first.
        route.saleIds = {sale.id, f.store(later).id};
        f.store(route);
    }
    // The 800 is not counted before it is collected, even in the rows where the sale is dated
    // inside the shift.
    QCOMPARE(shift(kShiftCash), 300.0);
    QCOMPARE(shift(kShiftTotalSales), 300.0);

    // One hour in microseconds. It separates the collection's time from the sale's, so the date
    // check below can tell which of them the record took.
    f.clock().advanceMicroseconds(3'600'000'000LL);
    collect(f, onRoute, sale, method);
    QCOMPARE(shift(kShiftCash), cash);
    QCOMPARE(shift(kShiftTransfer), transfer);
    QCOMPARE(shift(kShiftExpectedCash), cash);
    QCOMPARE(shift(kShiftTotalSales), 1100.0);
    // The collection is a payment record, yet it must count as a sale and not as a debt being paid
    // off.
    QCOMPARE(shift(kShiftDebtCollections), 0.0);
    const QList<PaymentRecord> taken = collectionsOf(f.db(), sale.id);
    QCOMPARE(taken.size(), 1);
    QCOMPARE(taken[0].amount, 800.0);
    QCOMPARE(taken[0].date, f.clock().now());
    QCOMPARE(taken[0].paymentMethod, method);
    // A sync id and the unsynced mark are what let the record travel to other computers.
    QVERIFY(taken[0].syncId && !taken[0].syncId->isEmpty());
    QVERIFY(!taken[0].isSynced);
    // The sale keeps its own date for the reports.
    QCOMPARE(saleCollection(f.db()).get(sale.id)->date, sale.date);

    // Saved again as collected: nothing more.
    if (!onRoute)
        collect(f, onRoute, sale, method);
    // Saving "Cobrado" over "Cobrado" adds no record, so a repeated save cannot count the money
    // twice.
    QCOMPARE(collectionsOf(f.db(), sale.id).size(), 1);

    // Given back, the shift is as before the collection; the record of it stays.
    giveBack(f, onRoute, sale);
    QCOMPARE(shift(kShiftCash), 300.0);
    QCOMPARE(shift(kShiftTransfer), 0.0);
    QCOMPARE(shift(kShiftTotalSales), 300.0);
    const QList<PaymentRecord> back = collectionsOf(f.db(), sale.id);
    QCOMPARE(back.size(), 2);
    // The reversal is a second record of the opposite sign: 800 - 800 leaves the shift with the
    // 300 of the counter sale.
    QCOMPARE(back[1].amount, -800.0);
}

void DeliveryCollectionsTest::aSaleCollectedBeforeCollectionsWereRecordedCountsByItsDate()
{
    LogisticsFixture f;
    const Shift shift(f);
    Sale sale = f.sale(0.1, 400);
    sale.isCashOnDelivery = true;
    sale.shippingStatus = QStringLiteral("Cobrado");
    // Stored directly and not through saveExternalDispatch(), so the sale is "Cobrado" with no
    // payment record. The totals must then fall back on the sale's own date.
    f.store(sale);
    QCOMPARE(shift(kShiftCash), 400.0);
    QCOMPARE(shift(kShiftTotalSales), 400.0);
}

void DeliveryCollectionsTest::collectionReachesTheOtherComputerAsARecord()
{
    using namespace samples;
    // Both computers share the home and the cloud, so these are declared first and destroyed last.
    TempHome home;
    FakeCloudSync cloud;
    SyncComputer a(home, cloud, QStringLiteral("caja_a"), QStringLiteral("WIN-AAAA-0000-0001"));
    SyncComputer b(home, cloud, QStringLiteral("caja_b"), QStringLiteral("WIN-BBBB-0000-0002"));
    Client buyer = client(QStringLiteral("20333444555"));
    // A balance other than zero, so that a collection wrongly taken as a debt payment would show
    // up in the final check.
    buyer.balance = 500;
    buyer.syncId = newSyncId();
    buyer = a.store(buyer);
    Sale sale = sell(a, a.store(product(QStringLiteral("779900"), 5)).id, 2,
                     QStringLiteral("Efectivo"), buyer.id);
    sale.isCashOnDelivery = true;
    sale.shippingProvider = QStringLiteral("Andreani");
    sale.shippingStatus = QStringLiteral("Pendiente");
    sale = a.store(sale);
    // The sale reaches the second computer before it is collected, so the next sync has to bring
    // the payment record for a sale already there.
    a.sync();
    b.sync();

    sale.shippingStatus = QStringLiteral("Cobrado");
    sale.paymentMethod = QStringLiteral("Tarjeta Débito");
    QVERIFY(LogisticsRepository(a.db()).saveExternalDispatch(sale).succeeded);
    // Taken from the record because the test does not set the time at which it is written.
    const DateTime collectedAt = collectionsOf(a.db(), sale.id).first().date;
    a.sync();
    b.sync();

    // Looked up by sync id, since row ids belong to each database and need not match.
    const Sale onB = *b.bySyncId<Sale>(*sale.syncId);
    const QList<PaymentRecord> pulled = collectionsOf(b.db(), onB.id);
    QCOMPARE(pulled.size(), 1);
    QCOMPARE(pulled[0].amount, 200.0);
    QCOMPARE(pulled[0].paymentMethod, QStringLiteral("Tarjeta Débito"));
    QCOMPARE(pulled[0].date, collectedAt);
    // The record names no client although the sale has a buyer, which keeps it apart from that
    // buyer's account.
    QCOMPARE(pulled[0].clientId, kAbsentInteger);
    // No balance moves: the client still owes what it owed.
    for (SyncComputer *computer : {&a, &b})
        QCOMPARE(computer->bySyncId<Client>(*buyer.syncId)->balance, 500.0);
    QCOMPARE(countPendingRecords(a.db()).size(), 0);

    CashRegister session = initCashRegister();
    // Opened one microsecond before the collection, so the shift takes in the payment but not the
    // earlier sale. The session is never stored; the computation works from the object passed to
    // it.
    session.openedAt = collectedAt.addMicroseconds(-1);
    session.initialAmount = 0;
    session.status = QStringLiteral("OPEN");
    const ShiftTotalsMap totals = computeShiftTotals(b.db(), session, session.openedAt);
    QCOMPARE(totals.amount(kShiftDebitCard), 200.0);
    QCOMPARE(totals.amount(kShiftDebtCollections), 0.0);
}

QTEST_MAIN(DeliveryCollectionsTest)
#include "tst_delivery_collections.moc"
