// The states of a route's stops and the figures of its header.

#include "logistics/RouteStops.h"

#include <QTest>

namespace {

// An unset state stands for a sale that nobody has visited or dispatched yet.
Sale stop(std::optional<QString> state, double total, bool cashOnDelivery)
{
    Sale sale = initSale();
    sale.shippingStatus = std::move(state);
    sale.total = total;
    sale.isCashOnDelivery = cashOnDelivery;
    return sale;
}

} // namespace

class RouteStopsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void statesReadInUpperCase_data();
    void statesReadInUpperCase();
    void figuresCountOnlyCashOnDeliveryMoney();
};

void RouteStopsTest::statesReadInUpperCase_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("state");
    QTest::newRow("delivered") << "ENTREGADO" << int(StopState::Delivered);
    QTest::newRow("collected, as written") << "Cobrado" << int(StopState::Delivered);
    QTest::newRow("not delivered") << "NO_ENTREGADO" << int(StopState::NotDelivered);
    QTest::newRow("returned, lower case") << "devuelto" << int(StopState::NotDelivered);
    QTest::newRow("pending") << "PENDIENTE" << int(StopState::Pending);
    // A state that is neither a delivery nor a failure counts as pending, so a text unknown to the
    // route does not close the stop.
    QTest::newRow("a carrier's state") << "Despachado" << int(StopState::Pending);
    QTest::newRow("none") << "" << int(StopState::Pending);
}

void RouteStopsTest::statesReadInUpperCase()
{
    QFETCH(QString, stored);
    QFETCH(int, state);
    // The data column holds a plain text, so the empty one is turned into an unset status here.
    const Sale sale = stop(stored.isEmpty() ? std::nullopt : std::optional(stored), 10, false);
    QCOMPARE(int(stopState(sale)), state);
    // Visited covers both outcomes, delivered and not delivered.
    QCOMPARE(isStopVisited(sale), state != int(StopState::Pending));
}

void RouteStopsTest::figuresCountOnlyCashOnDeliveryMoney()
{
    // A route without stops must give 0 and not the result of dividing 0 by 0.
    QCOMPARE(stopFigures({}).progress(), 0.0);
    // Three of the four stops are visited, hence 0.75. Collected is the 100 alone, because the
    // delivered 40 was prepaid. To collect is 30 + 20: money from a failed visit is still owed,
    // just like that of the pending stop.
    const StopFigures figures = stopFigures({stop(QStringLiteral("Cobrado"), 100, true),
                                             stop(QStringLiteral("ENTREGADO"), 40, false),
                                             stop(QStringLiteral("NO_ENTREGADO"), 30, true),
                                             stop(std::nullopt, 20, true)});
    QCOMPARE(figures.stops, 4);
    QCOMPARE(figures.delivered, 2);
    QCOMPARE(figures.notDelivered, 1);
    QCOMPARE(figures.pending(), 1);
    QCOMPARE(figures.progress(), 0.75);
    QCOMPARE(figures.collected, 100.0);
    QCOMPARE(figures.toCollect, 50.0);
}

QTEST_GUILESS_MAIN(RouteStopsTest)
#include "tst_route_stops.moc"
