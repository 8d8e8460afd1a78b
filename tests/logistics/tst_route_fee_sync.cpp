// The driver's fee of a route reaches the other computer through the route's calculatedCost,
// once: the route worked on one computer, the driver paid on the other, over the fake cloud.

#include "support/SyncComputer.h"
#include "support/SyncSamples.h"

#include "logistics/RouteLifecycle.h"

#include "data/DeliveryRouteStorage.h"
#include "data/LogisticsPaymentStorage.h"
#include "data/LogisticsProviderStorage.h"

#include <QTest>

using namespace samples;

// Works a route on computer a and checks that the driver's balance agrees on computer b, both
// synced through one fake cloud. Every status change goes through setRouteStatus() on a, and its
// fee must arrive at b once, neither lost nor doubled. Local ids belong to one database, so
// records are looked up on both computers by the sync id they were given before being stored.
class RouteFeeSyncTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void feeReachesTheOtherComputerOnce();
    void feeInCentsGivesBothComputersOneBalance_data();
    void feeInCentsGivesBothComputersOneBalance();
};

void RouteFeeSyncTest::feeReachesTheOtherComputerOnce()
{
    TempHome home;
    FakeCloudSync cloud;
    SyncComputer a(home, cloud, QStringLiteral("caja_a"), QStringLiteral("WIN-AAAA-0000-0001"));
    SyncComputer b(home, cloud, QStringLiteral("caja_b"), QStringLiteral("WIN-BBBB-0000-0002"));
    // Two rounds: the second takes to a whatever b sent during the first, and lets b see the
    // result.
    const auto syncBoth = [&] {
        a.sync();
        b.sync();
        a.sync();
        b.sync();
    };
    LogisticsProvider driver = initLogisticsProvider();
    driver.name = QStringLiteral("Juan");
    driver.type = QStringLiteral("Chofer Interno");
    driver.paymentType = QStringLiteral("FIXED_AMOUNT");
    driver.paymentRate = 700;
    driver.syncId = newSyncId();
    driver = a.store(driver);
    const Sale sold = sell(a, a.store(product(QStringLiteral("779900"), 5)).id, 1);
    DeliveryRoute route = initDeliveryRoute();
    route.date = DateTime::now();
    route.driverName = driver.name;
    route.driverId = driver.id;
    route.saleIds = {sold.id};
    route.status = QStringLiteral("PENDIENTE");
    route.syncId = newSyncId();
    route = a.store(route);
    syncBoth();

    // The balance is what both computers must hold after the step, starting from 0 with a fixed
    // fee of 700. The second COMPLETADO would give 1400 if the fee were charged per call rather
    // than per change, and CANCELADO must take back exactly one fee.
    const struct
    {
        const char *status;
        double balance;
    } steps[] = {
        {"EN_CURSO", 0},
        {"COMPLETADO", 700},
        {"COMPLETADO", 700}, // completed again: nothing more
        {"EN_CURSO", 0},     // reopened: the fee taken back
        {"COMPLETADO", 700}, // completed again: one charge, the new one
        {"CANCELADO", 0},
        {"COMPLETADO", 700},
    };
    for (const auto &step : steps) {
        const QString status = QString::fromLatin1(step.status);
        QVERIFY(setRouteStatus(a.db(), route.id, status).route);
        syncBoth();
        for (SyncComputer *computer : {&a, &b}) {
            QCOMPARE(computer->bySyncId<DeliveryRoute>(*route.syncId)->status, status);
            QCOMPARE(computer->bySyncId<LogisticsProvider>(*driver.syncId)->balance, step.balance);
        }
    }

    // A payment on the other computer meets the fee on both.
    LogisticsProvider driverOnB = *b.bySyncId<LogisticsProvider>(*driver.syncId);
    LogisticsPayment paid = initLogisticsPayment();
    paid.amount = 200;
    paid.date = DateTime::now();
    // The payment needs b's own id for the driver, not driver.id, which is a's.
    paid.logisticsProviderId = driverOnB.id;
    paid.paymentMethod = QStringLiteral("Efectivo");
    paid.syncId = newSyncId();
    b.store(paid);
    // b now holds 700 - 200 = 500. The record is marked unsynced and given a new time so that the
    // next sync sends it.
    driverOnB.balance -= 200;
    driverOnB.isSynced = false;
    driverOnB.lastUpdated = DateTime::now();
    b.store(driverOnB);
    // a takes its 700 back before it has heard of the payment, so it holds 0 while b holds 500.
    // Both must end at 700 - 200 - 700 = -200; copying either balance over the other would lose
    // one of the changes.
    QVERIFY(setRouteStatus(a.db(), route.id, QStringLiteral("EN_CURSO")).route);
    syncBoth();
    for (SyncComputer *computer : {&a, &b})
        QCOMPARE(computer->bySyncId<LogisticsProvider>(*driver.syncId)->balance, -200.0);
    QCOMPARE(countPendingRecords(a.db()).size(), 0);
    QCOMPARE(countPendingRecords(b.db()).size(), 0);
}

// The fee is rounded to cents: 700.004 becomes 700.00, and 3 x 10.333 = 30.999 becomes 31.00.
void RouteFeeSyncTest::feeInCentsGivesBothComputersOneBalance_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("fee");
    QTest::newRow("fixed 700.004") << "FIXED_AMOUNT" << 700.004 << 700.0;
    QTest::newRow("three deliveries at 10.333") << "PER_DELIVERY" << 10.333 << 31.0;
}

void RouteFeeSyncTest::feeInCentsGivesBothComputersOneBalance()
{
    QFETCH(QString, scheme);
    QFETCH(double, rate);
    QFETCH(double, fee);
    TempHome home;
    FakeCloudSync cloud;
    SyncComputer a(home, cloud, QStringLiteral("caja_a"), QStringLiteral("WIN-AAAA-0000-0001"));
    SyncComputer b(home, cloud, QStringLiteral("caja_b"), QStringLiteral("WIN-BBBB-0000-0002"));
    LogisticsProvider driver = initLogisticsProvider();
    driver.name = QStringLiteral("Juan");
    driver.type = QStringLiteral("Chofer Interno");
    driver.paymentType = scheme;
    driver.paymentRate = rate;
    // Starting from 0.1 shows that the fee is added to what is there: 0.1 + 31 = 31.1 on both. An
    // unrounded 30.999 on either side would lie far outside QCOMPARE's tolerance.
    driver.balance = 0.1;
    driver.syncId = newSyncId();
    driver = a.store(driver);
    const qint64 productId = a.store(product(QStringLiteral("779900"), 9)).id;
    DeliveryRoute route = initDeliveryRoute();
    route.date = DateTime::now();
    route.driverName = driver.name;
    route.driverId = driver.id;
    for (int stop = 0; stop < 3; ++stop)
        route.saleIds << sell(a, productId, 1).id;
    route.status = QStringLiteral("EN_CURSO");
    route.syncId = newSyncId();
    route = a.store(route);
    // b gets the driver and the route before there is a fee, so the later sync brings it a change
    // to records it already has.
    a.sync();
    b.sync();

    QVERIFY(setRouteStatus(a.db(), route.id, QStringLiteral("COMPLETADO")).route);
    a.sync();
    b.sync();
    for (SyncComputer *computer : {&a, &b}) {
        QCOMPARE(computer->bySyncId<DeliveryRoute>(*route.syncId)->calculatedCost, fee);
        QCOMPARE(computer->bySyncId<LogisticsProvider>(*driver.syncId)->balance, 0.1 + fee);
    }
}

QTEST_GUILESS_MAIN(RouteFeeSyncTest)
#include "tst_route_fee_sync.moc"
