// A route's status changes and the driver's fee over a real profile database.

#include "LogisticsFixture.h"

#include "logistics/RouteLifecycle.h"

#include "data/DeliveryRouteQueries.h"

#include <QTest>

namespace {

// Checks the driver's fee at two levels: routeCost() as a plain calculation in memory, and
// setRouteStatus() writing the route and the driver's balance to a fixture database. The fee
// enters the balance when a route becomes completed and leaves it when the route is reopened or
// cancelled, while calculatedCost holds the amount charged. Both records must change together or
// not at all, so tests read them back after the call.
LogisticsProvider feeDriver(const QString &scheme, double rate, double balance = 0)
{
    LogisticsProvider driver = initLogisticsProvider();
    driver.name = QStringLiteral("Rubén");
    driver.type = QStringLiteral("Chofer Interno");
    driver.paymentType = scheme;
    driver.paymentRate = rate;
    driver.balance = balance;
    return driver;
}

// The sale ids 100, 101, 102 are made up, with no sales stored for them here: a status change
// works from the route's list alone. driverId may be empty or match no driver, which two of the
// tests rely on.
DeliveryRoute openRoute(LogisticsFixture &f, std::optional<qint64> driverId, int stops = 3)
{
    DeliveryRoute route = initDeliveryRoute();
    route.date = f.clock().now();
    route.driverName = QStringLiteral("Rubén");
    route.driverId = driverId;
    route.status = QStringLiteral("PENDIENTE");
    for (int i = 0; i < stops; ++i)
        route.saleIds << 100 + i;
    return f.store(route);
}

} // namespace

class RouteLifecycleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void routeCosts_data();
    void routeCosts();
    void balanceFollowsTheStatuses_data();
    void balanceFollowsTheStatuses();
    void startKeepsTheFirstStamp();
    void failedWriteChangesNothing();
    void routeWithoutDriverStillCompletes();
};

// Three stops make the per-delivery rows 3 x the rate. The started hour rows run from 10:00:00 to
// 11:30:59, counted as 90 whole minutes: 1.5 x 1000 = 1500, where the seconds would have made it
// about 1516.39.
void RouteLifecycleTest::routeCosts_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<double>("rate");
    QTest::addColumn<bool>("started");
    QTest::addColumn<double>("cost");
    QTest::newRow("fixed") << "FIXED_AMOUNT" << 1000.0 << true << 1000.0;
    QTest::newRow("per delivery") << "PER_DELIVERY" << 1000.0 << true << 3000.0;
    QTest::newRow("per hour, whole minutes") << "PER_HOUR" << 1000.0 << true << 1500.0;
    QTest::newRow("per hour, never started") << "PER_HOUR" << 1000.0 << false << 0.0;
    QTest::newRow("other scheme") << "POR_KM" << 1000.0 << true << 0.0;
    // The fee is made in whole cents: 30.999 and 150.0105.
    QTest::newRow("per delivery, to the cent") << "PER_DELIVERY" << 10.333 << true << 31.0;
    QTest::newRow("per hour, to the cent") << "PER_HOUR" << 100.007 << true << 150.01;
    // NaN stands for an absent rate. It must become 0, since adding a NaN fee would turn the
    // driver's balance into NaN too.
    QTest::newRow("fixed, absent rate") << "FIXED_AMOUNT" << qQNaN() << true << 0.0;
}

void RouteLifecycleTest::routeCosts()
{
    QFETCH(QString, scheme);
    QFETCH(double, rate);
    QFETCH(bool, started);
    QFETCH(double, cost);
    DeliveryRoute route = initDeliveryRoute();
    route.saleIds = {1, 2, 3};
    if (started)
        route.startedAt = DateTime::fromLocal(2026, 6, 10, 10, 0);
    route.completedAt = DateTime::fromLocal(2026, 6, 10, 11, 30).addMicroseconds(59'000'000);
    QCOMPARE(routeCost(feeDriver(scheme, rate), route), cost);
}

// Each row starts at storedBalance with a fixed fee of 500. Completing twice gives 600, not 1100;
// completing, reopening and completing again is 100 + 500 - 500 + 500 = 600. An absent balance
// counts as 0, so a cancel leaves 0 and not NaN.
void RouteLifecycleTest::balanceFollowsTheStatuses_data()
{
    QTest::addColumn<double>("storedBalance"); // NaN: stored before the field existed
    QTest::addColumn<QStringList>("statuses");
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("cost");
    QTest::newRow("complete") << 100.0 << QStringList{"COMPLETADO"} << 600.0 << 500.0;
    QTest::newRow("complete twice")
        << 100.0 << QStringList{"COMPLETADO", "COMPLETADO"} << 600.0 << 500.0;
    QTest::newRow("started, then complete")
        << 100.0 << QStringList{"EN_CURSO", "COMPLETADO"} << 600.0 << 500.0;
    QTest::newRow("complete, then cancel")
        << 100.0 << QStringList{"COMPLETADO", "CANCELADO"} << 100.0 << 0.0;
    QTest::newRow("reopen and complete again")
        << 100.0 << QStringList{"COMPLETADO", "EN_CURSO", "COMPLETADO"} << 600.0 << 500.0;
    QTest::newRow("absent balance, complete")
        << qQNaN() << QStringList{"COMPLETADO"} << 500.0 << 500.0;
    QTest::newRow("absent balance, complete, then cancel")
        << qQNaN() << QStringList{"COMPLETADO", "CANCELADO"} << 0.0 << 0.0;
}

void RouteLifecycleTest::balanceFollowsTheStatuses()
{
    QFETCH(double, storedBalance);
    QFETCH(QStringList, statuses);
    QFETCH(double, balance);
    QFETCH(double, cost);
    LogisticsFixture f;
    const LogisticsProvider driver =
        f.store(feeDriver(QStringLiteral("FIXED_AMOUNT"), 500, storedBalance));
    const DeliveryRoute route = openRoute(f, driver.id);
    for (const QString &status : statuses)
        QVERIFY(setRouteStatus(f.db(), route.id, status).route);
    QCOMPARE(f.state().drivers().findDriver(driver.id)->balance, balance);
    const std::optional<DeliveryRoute> stored = deliveryRouteCollection(f.db()).get(route.id);
    QCOMPARE(stored->status, statuses.last());
    QCOMPARE(stored->calculatedCost, cost);
}

// startedAt is set by the first EN_CURSO and survives going back to PENDIENTE and starting again
// an hour later. An hourly fee counts from this stamp, so a renewed one would drop the time
// already worked.
void RouteLifecycleTest::startKeepsTheFirstStamp()
{
    LogisticsFixture f;
    const DeliveryRoute route = openRoute(f, std::nullopt);
    const DateTime first = f.clock().now();
    setRouteStatus(f.db(), route.id, QStringLiteral("EN_CURSO"));
    f.clock().advanceMicroseconds(3'600'000'000LL);
    setRouteStatus(f.db(), route.id, QStringLiteral("PENDIENTE"));
    f.sync().take();
    const std::optional<DeliveryRoute> again =
        setRouteStatus(f.db(), route.id, QStringLiteral("EN_CURSO")).route;
    QCOMPARE(again->startedAt, first);
    // One request for the route and none for a driver, as this route has none.
    QCOMPARE(f.sync().take(), QStringList{QStringLiteral("ruta de entrega")});
    // An unknown route id gives an empty result instead of an exception.
    QVERIFY(!setRouteStatus(f.db(), 999, QStringLiteral("EN_CURSO")).route);
}

// Completing writes the route before the driver, and the trigger makes that last write fail. The
// status must then return to PENDIENTE and the balance stay at 100, otherwise the route would be
// completed with no fee in the balance. No sync is asked for either.
void RouteLifecycleTest::failedWriteChangesNothing()
{
    LogisticsFixture f;
    const LogisticsProvider driver = f.store(feeDriver(QStringLiteral("FIXED_AMOUNT"), 500, 100));
    const DeliveryRoute route = openRoute(f, driver.id);
    // The driver, written last, fails inside the transaction.
    f.db().exec(
        QStringLiteral("CREATE TRIGGER refuse_driver BEFORE UPDATE ON \"LogisticsProvider\" "
                       "BEGIN SELECT RAISE(ABORT, 'chofer rechazado'); END"));
    f.sync().take();
    QVERIFY_THROWS_EXCEPTION(DatabaseError,
                             setRouteStatus(f.db(), route.id, QStringLiteral("COMPLETADO")));
    QCOMPARE(deliveryRouteCollection(f.db()).get(route.id)->status, QStringLiteral("PENDIENTE"));
    QCOMPARE(f.state().drivers().findDriver(driver.id)->balance, 100.0);
    QVERIFY(f.sync().take().isEmpty());
}

// No driver has been stored under id 12345. The route still completes and gets its stamp, but at
// cost 0, as there is no rate to charge and no balance to add to.
void RouteLifecycleTest::routeWithoutDriverStillCompletes()
{
    LogisticsFixture f;
    const DeliveryRoute route = openRoute(f, 12345);
    const std::optional<DeliveryRoute> stored =
        setRouteStatus(f.db(), route.id, QStringLiteral("COMPLETADO")).route;
    QCOMPARE(stored->status, QStringLiteral("COMPLETADO"));
    QCOMPARE(stored->calculatedCost, 0.0);
    QCOMPARE(stored->completedAt, f.clock().now());
}

QTEST_MAIN(RouteLifecycleTest)
#include "tst_route_lifecycle.moc"
