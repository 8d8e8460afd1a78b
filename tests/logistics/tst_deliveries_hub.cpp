// "Repartos y Envíos" and its route-sheet list over a real profile database and a fake of
// the cloud's carrier endpoints.

#include "CarrierCloudFixture.h"

#include "support/RecordingScreenGuides.h"
#include "support/WidgetDriver.h"
#include "ui/GuideKeys.h"

#include "logistics/screens/DeliveriesHubScreen.h"
#include "logistics/screens/routes/NewRouteSheetScreen.h"
#include "logistics/screens/routes/RouteSheetList.h"

#include "ui/ConfirmDialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// Fields not passed in keep the defaults of initDeliveryRoute(). The tests take the id from the
// returned route, because it is the one that went through store().
DeliveryRoute routeOf(LogisticsFixture &f, const DateTime &date, std::optional<QString> zone,
                      QList<qint64> saleIds, const QString &status = QStringLiteral("PENDIENTE"))
{
    DeliveryRoute route = initDeliveryRoute();
    route.date = date;
    route.driverName = QStringLiteral("Rubén");
    route.zone = std::move(zone);
    route.saleIds = std::move(saleIds);
    route.status = status;
    return f.store(route);
}

// Answers the delete question once it shows.
void whenDeleteAsked(bool confirm)
{
    // Call this before the gesture that raises the dialog, since the timer can only look for it
    // once an event loop runs. The timer has no parent and deletes itself after answering.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, confirm] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<ConfirmDialog *>(widget);
                dialog && dialog->isVisible()) {
                // Deletion is deferred because this code runs inside the timer's own signal, and
                // the lambda must outlive the lines below.
                poll->deleteLater();
                // Stopped before the click, so that events processed during the click cannot enter
                // this handler a second time.
                poll->stop();
                (confirm ? dialog->confirmButton() : dialog->cancelButton())->click();
                // Leaves at once: the list of widgets was taken before the click, which may have
                // destroyed some of them.
                return;
            }
    });
    poll->start(20);
}

} // namespace

// Qt Test runs the private slots as test functions in the order declared here. Each one builds its
// own fixture, so none depends on rows left by another.
class DeliveriesHubTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buttonFollowsTheTab();
    void cardsShowTheRoute();
    void tapOpensAndLongPressDeletes();
    void listStates();
    void theTourShowsTheTabsThenTheNewRouteButton();
};

void DeliveriesHubTest::buttonFollowsTheTab()
{
    CarrierCloudFixture f;
    // Set before the hub exists, so a carrier request made while it is being built already gets an
    // empty JSON array.
    f.answer("[]");
    auto *hub = new DeliveriesHubScreen(&f.window());
    hub->resize(800, 600);
    hub->show();
    // One pointer serves the whole test: the hub keeps a single button and changes its text,
    // visibility and action with the tab.
    auto *action = hub->findChild<QPushButton *>(QStringLiteral("hubAction"));
    QCOMPARE(hub->tabs()->currentIndex(), 0);
    QCOMPARE(hub->tabs()->tabText(0), QStringLiteral("Repartos Locales"));
    QCOMPARE(action->text(), QStringLiteral("NUEVO REPARTO"));
    hub->tabs()->setCurrentIndex(1);
    QCOMPARE(action->text(), QStringLiteral("ACTUALIZAR"));
    // "ACTUALIZAR" reads the dispatches again, and nothing else.
    LogisticsState &state = f.logistics().state();
    // Both values are read first so that held() has something to lose. After the click the routes
    // must still be held, which shows that the button left them alone.
    state.deliveryRoutes().value();
    state.dispatchedSales().value();
    action->click();
    QVERIFY(state.deliveryRoutes().held());
    // Accepts both outcomes of a refresh: the value dropped and not read yet, or already read
    // again as empty, since the test stores no sales.
    QVERIFY(!state.dispatchedSales().held() || state.dispatchedSales().held()->isEmpty());
    hub->tabs()->setCurrentIndex(2);
    QVERIFY(!action->isVisible());
    hub->tabs()->setCurrentIndex(0);
    action->click();
    QTRY_VERIFY(f.window().findChild<NewRouteSheetScreen *>());
    // The hub is a child of the fixture's window. Deleting it here detaches it from that parent,
    // so it goes while the fixture is still whole and is not deleted twice.
    delete hub;
}

void DeliveriesHubTest::cardsShowTheRoute()
{
    LogisticsFixture f;
    // The older route is stored first but expected as the second card, so a list in insertion
    // order would fail. It also has no zone, which the card must show as "General".
    routeOf(f, DateTime::fromLocal(2026, 3, 5, 10, 0), std::nullopt, {1, 2, 3},
            QStringLiteral("EN_CURSO"));
    routeOf(f, DateTime::fromLocal(2026, 6, 1, 10, 0), QStringLiteral("Norte"), {},
            QStringLiteral("COMPLETADO"));
    // Built after both rows are stored, and its cards are looked up with no wait, so the
    // constructor itself must fill the list.
    RouteSheetList list;
    const QList<RouteCard *> cards = list.findChildren<RouteCard *>();
    QCOMPARE(cards.size(), 2);
    auto text = [](RouteCard *card, const char *name) {
        return card->findChild<QLabel *>(QLatin1String(name))->text();
    };
    QCOMPARE(text(cards[0], "routeTitle"), QStringLiteral("Chofer: Rubén - 01/06"));
    QCOMPARE(text(cards[0], "routeLines"),
             QStringLiteral("Zona: Norte | Paradas: 0\nEstado: COMPLETADO"));
    QCOMPARE(text(cards[1], "routeTitle"), QStringLiteral("Chofer: Rubén - 05/03"));
    QCOMPARE(text(cards[1], "routeLines"),
             QStringLiteral("Zona: General | Paradas: 3\nEstado: EN_CURSO"));
    // The colour function is called directly because no card here has the status CANCELADO or
    // PENDIENTE.
    QCOMPARE(routeStatusColor(QStringLiteral("CANCELADO")), QColor(0xE5, 0x39, 0x35));
    QCOMPARE(routeStatusColor(QStringLiteral("COMPLETADO")), QColor(0x43, 0xA0, 0x47));
    QCOMPARE(routeStatusColor(QStringLiteral("EN_CURSO")), QColor(0x1E, 0x88, 0xE5));
    QCOMPARE(routeStatusColor(QStringLiteral("PENDIENTE")), QColor(0xFB, 0x8C, 0x00));
}

void DeliveriesHubTest::tapOpensAndLongPressDeletes()
{
    LogisticsFixture f;
    const Sale sale = f.sale(1, 100);
    const DeliveryRoute route = routeOf(f, f.clock().now(), std::nullopt, {sale.id});
    RouteSheetList list;
    list.show();
    QList<qint64> opened;
    connect(&list, &RouteSheetList::routeOpened,
            [&opened](const DeliveryRoute &r) { opened << r.id; });
    RouteCard *card = list.findChild<RouteCard *>();
    QTest::mouseClick(card, Qt::LeftButton);
    QCOMPARE(opened, QList<qint64>{route.id});

    // Held 500 ms, then "Cancelar": nothing opens and nothing goes.
    whenDeleteAsked(false);
    // The 700 ms wait does two jobs: it outlasts the hold time, and it runs the event loop in
    // which the poll timer finds the dialog and presses its button.
    QTest::mousePress(card, Qt::LeftButton);
    QTest::qWait(700);
    QTest::mouseRelease(card, Qt::LeftButton);
    // Still the one opening from the first tap: the release that ends a long press must not count
    // as a tap.
    QCOMPARE(opened.size(), 1);
    QCOMPARE(f.state().logistics().listDeliveryRoutes().size(), 1);

    // A right click asks too; "Eliminar" takes the route off and frees its sale.
    whenDeleteAsked(true);
    // The card is looked up again, so the click does not rely on the pointer taken before the
    // first question.
    QTest::mouseClick(list.findChild<RouteCard *>(), Qt::RightButton);
    QTRY_VERIFY(list.findChildren<RouteCard *>().isEmpty());
    QCOMPARE(list.findChild<QLabel *>(QStringLiteral("routesMessage"))->text(),
             QStringLiteral("No hay planillas de reparto creadas."));
    // The only sale stored was on the deleted route, so a count of 1 means it can be put on a new
    // one.
    QCOMPARE(f.state().logistics().pendingSalesForRoutes().size(), 1);
}

void DeliveriesHubTest::listStates()
{
    LogisticsFixture f;
    RouteSheetList list;
    auto *message = list.findChild<QLabel *>(QStringLiteral("routesMessage"));
    QCOMPARE(message->text(), QStringLiteral("No hay planillas de reparto creadas."));
    // Without its table the next read has to fail. invalidate() sets off that read, and the
    // message is checked with no wait, so the list must react before the call returns.
    f.db().exec(QStringLiteral("DROP TABLE \"DeliveryRoute\""));
    f.state().deliveryRoutes().invalidate();
    QVERIFY(message->text().startsWith(QStringLiteral("Error: ")));
}

// Supplies main() with the application object widgets need. The test defined below it still runs,
// because moc takes the slots from the class declaration.
QTEST_MAIN(DeliveriesHubTest)
#include "tst_deliveries_hub.moc"

void DeliveriesHubTest::theTourShowsTheTabsThenTheNewRouteButton()
{
    // Created before the hub, so that it is in place to record the guide scheduled when the hub is
    // shown.
    RecordingScreenGuides guides;
    CarrierCloudFixture f;
    f.answer("[]");
    auto *hub = new DeliveriesHubScreen(&f.window());
    hub->resize(800, 600);
    hub->show();
    QCOMPARE(guides.scheduled().size(), 1);
    QCOMPARE(guides.scheduled().first().screenKey, QStringLiteral("envios"));
    QCOMPARE(guides.scheduled().first().highlightKeys,
             (QStringList{GuideKeys::deliveriesTabs, GuideKeys::deliveriesNewRoute}));
    QWidget *tabs = guideAnchor(hub, GuideKeys::deliveriesTabs);
    // The anchor is the tab bar alone, not the whole tab widget with its pages.
    QCOMPARE(tabs, hub->tabs()->tabBar());
    QCOMPARE(tabs->property("guideText").toString(),
             QStringLiteral("Acá cambiás entre repartos locales, despachos externos y los carriers "
                            "(transportistas) que contratás."));
    QWidget *newRoute = guideAnchor(hub, GuideKeys::deliveriesNewRoute);
    QCOMPARE(newRoute, hub->findChild<QWidget *>(QStringLiteral("hubAction")));
    // Holds because the hub opens on the first tab; on the third one this button is hidden.
    QVERIFY(newRoute->isVisible());
    QCOMPARE(newRoute->property("guideText").toString(),
             QStringLiteral(
                 "Creá un reparto nuevo: elegís el chofer, la fecha y las ventas a repartir, y "
                 "queda armada la planilla."));
    delete hub;
}
