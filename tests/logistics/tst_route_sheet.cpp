// The route sheet screen over a real profile database: its header figures, its stop cards and
// the route's status menu with the driver's fee.

#include "LogisticsFixture.h"

#include "support/WidgetDriver.h"

#include "logistics/RouteStops.h"
#include "logistics/RouteStopsModel.h"
#include "logistics/screens/DeliveriesHubScreen.h"
#include "logistics/screens/routes/RouteSheetList.h"
#include "logistics/screens/routes/RouteSheetScreen.h"
#include "logistics/screens/routes/RouteStopDelegate.h"
#include "logistics/screens/routes/RouteStopDialogs.h"

#include "data/DeliveryRouteQueries.h"
#include "data/SaleQueries.h"
#include "ui/ConfirmDialog.h"

#include <QApplication>
#include <functional>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

// One sale of a headerFigures row, reduced to the three values that the header is computed from.
struct Stop
{
    const char *state; // shippingStatus, "" for none
    bool cashOnDelivery;
    double total;
};

// Stores a pending route and returns it as stored, with the id that the screen and the later
// lookups need. The driver's name is set in any case; without a driverId there is no driver record
// whose balance could change.
DeliveryRoute routeWith(LogisticsFixture &f, const QList<qint64> &saleIds,
                        std::optional<qint64> driverId = std::nullopt)
{
    DeliveryRoute route = initDeliveryRoute();
    route.date = f.clock().now();
    route.driverName = QStringLiteral("Rubén");
    route.driverId = driverId;
    route.zone = QStringLiteral("Norte");
    route.status = QStringLiteral("PENDIENTE");
    route.saleIds = saleIds;
    return f.store(route);
}

// Reads the text whether or not the label is showing, so a test that cares about a hidden label
// has to check its visibility itself.
QString label(QWidget *root, const char *name)
{
    return WidgetDriver(root).find<QLabel>(QString::fromLatin1(name))->text();
}

// Triggers the menu's action directly instead of popping the menu up, which would need a further
// event loop and a simulated click. Entries are matched by their exact visible text.
void chooseStatus(RouteSheetScreen &screen, const QString &entry)
{
    auto *menu = WidgetDriver(&screen).find<QToolButton>(QStringLiteral("routeStatusMenu"))->menu();
    for (QAction *action : menu->actions())
        if (action->text() == entry)
            return action->trigger();
    QFAIL("no such entry");
}

// Answers the dialog of that name once it shows, after filling it in.
void whenAsked(const QString &dialogName, bool confirm,
               std::function<void(ConfirmDialog *)> fill = {})
{
    // Call this before the action that opens the dialog: that action returns only after the dialog
    // is answered, so the answer has to come from a timer that fires while the dialog is waiting.
    // Several polls may run side by side, since each one looks for its own dialog name.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, dialogName, confirm, fill] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<ConfirmDialog *>(widget);
                dialog && dialog->isVisible() && dialog->objectName() == dialogName) {
                // The poll ends before the button is clicked, because the click can lead straight
                // to the next dialog and the timer must not fire again meanwhile. deleteLater
                // keeps the timer and the captured values alive until this call has returned.
                poll->deleteLater();
                poll->stop();
                // Filling in comes before the click, since confirming makes the screen read the
                // dialog's fields.
                if (fill)
                    fill(dialog);
                (confirm ? dialog->confirmButton() : dialog->cancelButton())->click();
                return;
            }
    });
    poll->start(20);
}

// A driver paid a fixed amount for a route: with a rate of 700, completing one route brings the
// balance from 0 to 700, whatever the stops are worth.
LogisticsProvider fixedDriver(LogisticsFixture &f, double rate)
{
    LogisticsProvider driver = initLogisticsProvider();
    driver.name = QStringLiteral("Rubén");
    driver.type = QStringLiteral("Chofer Interno");
    driver.paymentType = QStringLiteral("FIXED_AMOUNT");
    driver.paymentRate = rate;
    return f.store(driver);
}

// A stored sale of 100. Without a state its shippingStatus stays unset, which counts as a pending
// stop.
Sale stopOf(LogisticsFixture &f, bool cashOnDelivery, std::optional<QString> state = std::nullopt)
{
    Sale sale = f.sale(1, 100);
    sale.isCashOnDelivery = cashOnDelivery;
    sale.shippingStatus = state;
    return f.store(sale);
}

} // namespace

// QtTest needs the list registered as a metatype to carry it in a data column. The macro has to
// stand at global scope, after the type it names.
Q_DECLARE_METATYPE(QList<Stop>)

class RouteSheetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headerFigures_data();
    void headerFigures();
    void stopCards();
    void statusMenuChargesTheFeeOnce();
    void failedStatusShowsTheStoredRoute();
    void hubOpensTheRoute();
    void lastDeliveryStartsAndCompletesTheRoute();
    void declinedCompletionLeavesTheRouteRunning();
    void failedStopWriteShowsItPending();
    void reopenKeepsTheNote();
    void notDeliveredNotes_data();
    void notDeliveredNotes();
    void notDeliveredLeavesTheRoutePending();
    void noteStoredAsTyped();
    void shareWithoutAddressesSaysSo();
    void zoneAndStatusShowAsPlainText();
    void openingAnOpenRouteBringsItsWindowForward();
    void aStaleWindowChangesOnlyItsStop();
    void aStopOfARouteDeletedMeanwhileIsRefused();
};

void RouteSheetTest::headerFigures_data()
{
    QTest::addColumn<QList<Stop>>("stops");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QString>("collected");
    QTest::addColumn<QString>("toCollect"); // empty: hidden
    QTest::addColumn<int>("progress");
    // The route then holds just the id 9999, which has no sale: the header counts 0 of 0 and the
    // progress stays at 0.
    QTest::newRow("every sale gone") << QList<Stop>{} << "Entregadas: 0 / 0  •  Pendientes: 0"
                                     << "$0.00" << "" << 0;
    // Two collected stops and a returned one are visited, three of four, which gives 750 on a
    // scale of 1000. Collected is 100 + 50. The returned stop's 30 still counts as money to
    // collect, while the prepaid 70 is pending but adds no money.
    QTest::newRow("states read in upper case")
        << QList<Stop>{{"Cobrado", true, 100}, {"cobrado", true, 50}, {"DEVUELTO", true, 30},
                       {"DESPACHADO", false, 70}}
        << "Entregadas: 2 / 4  •  Pendientes: 1" << "$150.00" << "Resta cobrar: $30.00" << 750;
    // The prepaid 80 counts as a delivered stop but not as collected money. With nothing left to
    // collect the label is hidden instead of showing a zero.
    QTest::newRow("all collected, prepaid adds nothing")
        << QList<Stop>{{"Cobrado", true, 100}, {"ENTREGADO", false, 80}}
        << "Entregadas: 2 / 2  •  Pendientes: 0" << "$100.00" << "" << 1000;
}

void RouteSheetTest::headerFigures()
{
    QFETCH(QList<Stop>, stops);
    QFETCH(QString, counts);
    QFETCH(QString, collected);
    QFETCH(QString, toCollect);
    QFETCH(int, progress);
    LogisticsFixture f;
    QList<qint64> ids{9999}; // a sale that no longer exists
    for (const Stop &stop : stops) {
        Sale sale = f.sale(1, stop.total);
        sale.isCashOnDelivery = stop.cashOnDelivery;
        // An empty text leaves the status unset, which is not the same stored value as an empty
        // status.
        if (*stop.state)
            sale.shippingStatus = QString::fromUtf8(stop.state);
        ids << f.store(sale).id;
    }
    RouteSheetScreen screen(routeWith(f, ids));
    // isVisible() is false for children of a window that was never shown, so without this the
    // amount to collect would read as hidden in each row.
    screen.show();
    // The id without a sale gives no row, so the model has as many rows as the data has stops.
    QCOMPARE(screen.stops()->rowCount(), stops.size());
    QCOMPARE(label(&screen, "routeCounts"), counts);
    QCOMPARE(label(&screen, "routeCollected"), collected);
    auto *rest = WidgetDriver(&screen).find<QLabel>(QStringLiteral("routeToCollect"));
    QCOMPARE(rest->isVisible() ? rest->text() : QString(), toCollect);
    QCOMPARE(WidgetDriver(&screen).find<QProgressBar>(QStringLiteral("routeProgress"))->value(),
             progress);
    QCOMPARE(label(&screen, "routeStatusChip"), QStringLiteral("PENDIENTE"));
    QCOMPARE(label(&screen, "routeZone"), QStringLiteral("Zona: Norte"));
}

void RouteSheetTest::stopCards()
{
    LogisticsFixture f;
    Client ana = initClient();
    ana.name = QStringLiteral("Ana");
    ana.address = QStringLiteral("  Belgrano 12 ");
    ana.zone = QStringLiteral("Centro");
    ana = f.store(ana);
    Sale first = f.sale(1, 120);
    // With no name on the sale, the card has to take "Ana" from the linked client.
    first.clientName = std::nullopt;
    first.clientId = ana.id;
    first.isCashOnDelivery = true;
    first.deliveryNote = QStringLiteral("Portón negro");
    first = f.store(first);
    Sale second = f.sale(1, 80);
    // This sale has neither a name nor a client, which leads to the fallback texts for the name
    // and the address.
    second.clientName = std::nullopt;
    second.shippingStatus = QStringLiteral("NO_ENTREGADO");
    second = f.store(second);
    RouteSheetScreen screen(routeWith(f, {first.id, second.id}));
    const RouteStopsModel &model = *screen.stops();

    // Collects the button texts in the order in which they are offered, so that the comparison
    // covers their order as well.
    const auto texts = [](const QModelIndex &index) {
        QStringList labels;
        for (const StopButton &button : stopButtons(index))
            labels << button.text;
        return labels;
    };
    const QModelIndex one = model.index(0);
    QCOMPARE(one.data(Qt::DisplayRole).toString(), QStringLiteral("Ana"));
    // Positions count from 1 although the model's rows count from 0.
    QCOMPARE(one.data(stoprole::Position).toInt(), 1);
    QCOMPARE(StopState(one.data(stoprole::State).toInt()), StopState::Pending);
    QVERIFY(one.data(stoprole::CashOnDelivery).toBool());
    // The client's address was stored with blanks around it; the card shows it trimmed.
    QCOMPARE(one.data(stoprole::Address).toString(), QStringLiteral("Belgrano 12"));
    QCOMPARE(one.data(stoprole::Zone).toString(), QStringLiteral("Centro"));
    QCOMPARE(one.data(stoprole::Note).toString(), QStringLiteral("Portón negro"));
    QCOMPARE(one.data(stoprole::Total).toString(), QStringLiteral("$120.00"));
    QCOMPARE(one.data(stoprole::SaleId).toLongLong(), first.id);
    // The last button depends on the stop. A pending cash on delivery stop offers collecting and
    // delivering in one step, while a visited one, like the second below, offers changing its
    // state.
    QCOMPARE(texts(one), (QStringList{QStringLiteral("Llamar al cliente"),
                                      QStringLiteral("Enviar WhatsApp"),
                                      QStringLiteral("Navegar con Google Maps"),
                                      QStringLiteral("Editar Nota"), QStringLiteral("Problema"),
                                      QStringLiteral("Cobrar y Entregar")}));

    const QModelIndex two = model.index(1);
    QCOMPARE(two.data(Qt::DisplayRole).toString(), QStringLiteral("Consumidor Final"));
    QCOMPARE(two.data(stoprole::Position).toInt(), 2);
    QCOMPARE(StopState(two.data(stoprole::State).toInt()), StopState::NotDelivered);
    QCOMPARE(two.data(stoprole::Address).toString(), QStringLiteral("Sin dirección"));
    QCOMPARE(texts(two).last(), QStringLiteral("Cambiar Estado"));
}

void RouteSheetTest::statusMenuChargesTheFeeOnce()
{
    LogisticsFixture f;
    const LogisticsProvider driver = fixedDriver(f, 700);
    RouteSheetScreen screen(routeWith(f, {f.sale(1, 10).id}, driver.id));
    screen.show();
    const WidgetDriver ui(&screen);
    // The steps run in order on one route, and each balance follows from the steps before it.
    // Completing charges 700, completing again leaves 700 and not 1400, cancelling takes the fee
    // back to 0, and a new completion charges it once more.
    const struct
    {
        const char *entry;
        const char *status;
        double balance;
    } steps[] = {
        {"Marcar EN CURSO", "EN_CURSO", 0},
        {"Marcar COMPLETADO", "COMPLETADO", 700},
        {"Marcar COMPLETADO", "COMPLETADO", 700},
        {"Marcar CANCELADO", "CANCELADO", 0},
        {"Marcar COMPLETADO", "COMPLETADO", 700},
    };
    for (const auto &step : steps) {
        chooseStatus(screen, QString::fromUtf8(step.entry));
        const QString status = QString::fromLatin1(step.status);
        // The stored route, the driver's balance, the chip and the message are all checked after
        // each step, so a screen that merely looks right does not pass.
        QCOMPARE(deliveryRouteCollection(f.db()).get(screen.route().id)->status, status);
        QCOMPARE(f.state().drivers().findDriver(driver.id)->balance, step.balance);
        QCOMPARE(label(&screen, "routeStatusChip"), status);
        QCOMPARE(ui.snackText(), QStringLiteral("Estado de la hoja de ruta: ") + status);
    }
}

void RouteSheetTest::failedStatusShowsTheStoredRoute()
{
    LogisticsFixture f;
    RouteSheetScreen screen(routeWith(f, {f.sale(1, 10).id}));
    screen.show();
    // The trigger makes SQLite abort updates of the route while reads go on working. It fires on
    // UPDATE alone, so the test relies on an existing route being saved that way.
    f.db().exec(QStringLiteral("CREATE TRIGGER refuse_route BEFORE UPDATE ON \"DeliveryRoute\" "
                               "BEGIN SELECT RAISE(ABORT, 'ruta rechazada'); END"));
    chooseStatus(screen, QStringLiteral("Marcar EN CURSO"));
    const WidgetDriver ui(&screen);
    QVERIFY(ui.snackText().startsWith(QStringLiteral("No se pudo guardar: ")));
    QCOMPARE(ui.snackKind(), SnackKind::Error);
    // The screen must fall back to the stored route. Neither the new status nor the start time set
    // for it may survive in its copy.
    QCOMPARE(screen.route().status, QStringLiteral("PENDIENTE"));
    QVERIFY(!screen.route().startedAt);
    QCOMPARE(label(&screen, "routeStatusChip"), QStringLiteral("PENDIENTE"));
}

void RouteSheetTest::hubOpensTheRoute()
{
    LogisticsFixture f;
    const DeliveryRoute route = routeWith(f, {f.sale(1, 10).id});
    DeliveriesHubScreen hub;
    hub.show();
    // The database holds a single route, so the first card found is the right one.
    QTest::mouseClick(hub.findChild<RouteCard *>(), Qt::LeftButton);
    // The sheet opens as a window of its own, not inside the hub, so it is looked up among the
    // application's top-level widgets.
    RouteSheetScreen *opened = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *sheet = qobject_cast<RouteSheetScreen *>(top))
            opened = sheet;
    QVERIFY(opened);
    QCOMPARE(opened->route().id, route.id);
    QCOMPARE(opened->windowTitle(), QStringLiteral("Hoja de Ruta: Rubén"));
    // Another test counts the open route windows, so this one is closed here.
    opened->close();
}

void RouteSheetTest::lastDeliveryStartsAndCompletesTheRoute()
{
    LogisticsFixture f;
    const LogisticsProvider driver = fixedDriver(f, 700);
    // The second stop is already visited, so delivering the first one leaves nothing pending and
    // brings up the question whether the route is finished.
    const Sale cash = stopOf(f, true);
    const Sale missed = stopOf(f, false, QStringLiteral("NO_ENTREGADO"));
    RouteSheetScreen screen(routeWith(f, {cash.id, missed.id}, driver.id));
    screen.show();
    // Both answers are prepared beforehand, because the two dialogs come up one after the other
    // inside the single markStopDelivered call.
    whenAsked(QStringLiteral("confirmDeliveryDialog"), true);
    whenAsked(QStringLiteral("routeFinishedDialog"), true);
    screen.markStopDelivered(0);
    QCOMPARE(saleCollection(f.db()).get(cash.id)->shippingStatus, QStringLiteral("Cobrado"));
    const DeliveryRoute stored = *deliveryRouteCollection(f.db()).get(screen.route().id);
    QCOMPARE(stored.status, QStringLiteral("COMPLETADO"));
    // The route goes from pending to completed within one call, yet it still gets its start time.
    // Equality with the clock works because the fixture's clock gives the same time on both
    // readings.
    QCOMPARE(stored.startedAt, f.clock().now());
    QCOMPARE(f.state().drivers().findDriver(driver.id)->balance, 700.0);
    QCOMPARE(label(&screen, "routeStatusChip"), QStringLiteral("COMPLETADO"));
    QCOMPARE(label(&screen, "routeCollected"), QStringLiteral("$100.00"));
}

void RouteSheetTest::declinedCompletionLeavesTheRouteRunning()
{
    LogisticsFixture f;
    const Sale stop = stopOf(f, false);
    RouteSheetScreen screen(routeWith(f, {stop.id}));
    screen.show();
    whenAsked(QStringLiteral("confirmDeliveryDialog"), true);
    // Declining concerns the route alone: the delivery itself stays stored and the route remains
    // started.
    whenAsked(QStringLiteral("routeFinishedDialog"), false);
    screen.markStopDelivered(0);
    // A prepaid stop ends as ENTREGADO; "Cobrado" is kept for stops where money was collected.
    QCOMPARE(saleCollection(f.db()).get(stop.id)->shippingStatus, QStringLiteral("ENTREGADO"));
    QCOMPARE(screen.route().status, QStringLiteral("EN_CURSO"));
    QCOMPARE(WidgetDriver(&screen).snackText(), QStringLiteral("Estado de la hoja de ruta: EN_CURSO"));
}

void RouteSheetTest::failedStopWriteShowsItPending()
{
    LogisticsFixture f;
    const Sale stop = stopOf(f, true);
    RouteSheetScreen screen(routeWith(f, {stop.id}));
    screen.show();
    // Here the sale's update is refused, not the route's, so the failure happens at the stop. A
    // failed delivery must not start the route, and the screen has to take the stop back to
    // pending with nothing collected.
    f.db().exec(QStringLiteral("CREATE TRIGGER refuse_sale BEFORE UPDATE ON \"Sale\" "
                               "BEGIN SELECT RAISE(ABORT, 'venta rechazada'); END"));
    whenAsked(QStringLiteral("confirmDeliveryDialog"), true);
    screen.markStopDelivered(0);
    const WidgetDriver ui(&screen);
    QVERIFY(ui.snackText().startsWith(QStringLiteral("No se pudo guardar: ")));
    QCOMPARE(ui.snackKind(), SnackKind::Error);
    QVERIFY(!isStopVisited(screen.stops()->stops().at(0)));
    QCOMPARE(screen.route().status, QStringLiteral("PENDIENTE"));
    QCOMPARE(label(&screen, "routeCollected"), QStringLiteral("$0.00"));
}

void RouteSheetTest::reopenKeepsTheNote()
{
    LogisticsFixture f;
    Sale missed = stopOf(f, false, QStringLiteral("NO_ENTREGADO"));
    missed.deliveryNote = QStringLiteral("Cliente Ausente");
    missed = f.store(missed);
    RouteSheetScreen screen(routeWith(f, {missed.id}));
    whenAsked(QStringLiteral("reopenStopDialog"), true);
    screen.reopenStop(0);
    const Sale stored = *saleCollection(f.db()).get(missed.id);
    // Reopening writes PENDIENTE explicitly instead of clearing the status. The note with the
    // reason stays, and the route's own status does not move.
    QCOMPARE(stored.shippingStatus, QStringLiteral("PENDIENTE"));
    QCOMPARE(stored.deliveryNote, QStringLiteral("Cliente Ausente"));
    QCOMPARE(screen.route().status, QStringLiteral("PENDIENTE"));
}

void RouteSheetTest::notDeliveredNotes_data()
{
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("note");
    QTest::newRow("no detail") << "" << "Reprogramar Mañana";
    // A detail made of blanks counts as none, so no " - " is left hanging after the reason.
    QTest::newRow("blanks only") << "   " << "Reprogramar Mañana";
    QTest::newRow("detail trimmed") << "  a las 10 " << "Reprogramar Mañana - a las 10";
}

void RouteSheetTest::notDeliveredNotes()
{
    QFETCH(QString, detail);
    QFETCH(QString, note);
    QCOMPARE(notDeliveredNote(QStringLiteral("Reprogramar Mañana"), detail), note);
}

void RouteSheetTest::notDeliveredLeavesTheRoutePending()
{
    LogisticsFixture f;
    Sale stop = stopOf(f, false);
    // The earlier note is there to show that the reason replaces it and is not added to it.
    stop.deliveryNote = QStringLiteral("Portón negro");
    stop = f.store(stop);
    RouteSheetScreen screen(routeWith(f, {stop.id}));
    screen.show();
    whenAsked(QStringLiteral("notDeliveredDialog"), true, [](ConfirmDialog *dialog) {
        // The reason chips share one object name, so the wanted one is picked by its text.
        for (QPushButton *chip : dialog->findChildren<QPushButton *>(QStringLiteral("reasonChip")))
            if (chip->text() == QStringLiteral("Falta de Pago"))
                chip->click();
        dialog->findChild<QLineEdit *>(QStringLiteral("notDeliveredDetail"))
            ->setText(QStringLiteral(" vuelve el lunes "));
    });
    // The route has this one stop, so marking it leaves nothing pending and the question about
    // finishing comes up here too.
    whenAsked(QStringLiteral("routeFinishedDialog"), false);
    screen.markStopNotDelivered(0);
    const Sale stored = *saleCollection(f.db()).get(stop.id);
    QCOMPARE(stored.shippingStatus, QStringLiteral("NO_ENTREGADO"));
    QCOMPARE(stored.deliveryNote, QStringLiteral("Falta de Pago - vuelve el lunes"));
    // Unlike a delivery, a failed visit does not start the route: it stays PENDIENTE once the
    // completion is declined.
    QCOMPARE(deliveryRouteCollection(f.db()).get(screen.route().id)->status,
             QStringLiteral("PENDIENTE"));
}

void RouteSheetTest::noteStoredAsTyped()
{
    LogisticsFixture f;
    Sale stop = stopOf(f, false);
    stop.deliveryNote = QStringLiteral("Portón negro");
    stop = f.store(stop);
    RouteSheetScreen screen(routeWith(f, {stop.id}));
    // Returns the function that whenAsked runs later. The text is captured by value because the
    // dialog appears after this call has ended.
    const auto typed = [](const QString &text) {
        return [text](ConfirmDialog *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("stopNote"))->setText(text);
        };
    };
    whenAsked(QStringLiteral("stopNoteDialog"), true, typed(QStringLiteral(" timbre 2 ")));
    screen.editStopNote(0);
    // The blanks are kept, in contrast to the detail of a failed visit, which is trimmed.
    QCOMPARE(saleCollection(f.db()).get(stop.id)->deliveryNote, QStringLiteral(" timbre 2 "));
    whenAsked(QStringLiteral("stopNoteDialog"), true, typed(QString()));
    screen.editStopNote(0);
    // Emptying the field stores an empty note, not an unset one: an unset optional would not
    // compare equal to QString().
    QCOMPARE(saleCollection(f.db()).get(stop.id)->deliveryNote, QString());
    // Editing the note leaves the stop unvisited.
    QCOMPARE(saleCollection(f.db()).get(stop.id)->shippingStatus, std::nullopt);
}

void RouteSheetTest::shareWithoutAddressesSaysSo()
{
    LogisticsFixture f;
    RouteSheetScreen screen(routeWith(f, {stopOf(f, false).id}));
    screen.show();
    // With no usable address there is no text to share, and the screen answers with a message
    // instead.
    WidgetDriver(&screen).click(QStringLiteral("shareRoute"));
    QCOMPARE(WidgetDriver(&screen).snackText(),
             QStringLiteral("No hay direcciones válidas en este reparto para armar la ruta"));
}

void RouteSheetTest::zoneAndStatusShowAsPlainText()
{
    LogisticsFixture f;
    DeliveryRoute route = routeWith(f, {stopOf(f, false).id});
    route.zone = QStringLiteral("<b>Norte</b>");
    route.status = QStringLiteral("<i>PENDIENTE</i>");
    RouteSheetScreen screen(f.store(route));
    screen.show();
    const WidgetDriver ui(&screen);
    // A QLabel left at its default format guesses whether its text is rich and would render these
    // tags. Both labels show stored text, so they have to be set to plain text.
    for (const QString &name : {QStringLiteral("routeZone"), QStringLiteral("routeStatusChip")})
        QCOMPARE(ui.find<QLabel>(name)->textFormat(), Qt::PlainText);
    QCOMPARE(label(&screen, "routeZone"), QStringLiteral("Zona: <b>Norte</b>"));
    QCOMPARE(label(&screen, "routeStatusChip"), QStringLiteral("<i>PENDIENTE</i>"));
}

void RouteSheetTest::openingAnOpenRouteBringsItsWindowForward()
{
    LogisticsFixture f;
    const DeliveryRoute first = routeWith(f, {stopOf(f, false).id});
    const DeliveryRoute second = routeWith(f, {stopOf(f, false).id});
    QWidget hub;
    RouteSheetScreen *opened = openRouteSheet(&hub, first);
    // The second call returns the same window. Two windows for one route would each hold their own
    // copy of its stops.
    QCOMPARE(openRouteSheet(&hub, first), opened);
    RouteSheetScreen *other = openRouteSheet(&hub, second);
    QVERIFY(other != opened);
    int windows = 0;
    for (QWidget *top : QApplication::topLevelWidgets())
        windows += qobject_cast<RouteSheetScreen *>(top) != nullptr;
    // Three calls for two routes give two windows. The count covers the whole application, so it
    // also depends on earlier tests leaving none open.
    QCOMPARE(windows, 2);
    opened->close();
    other->close();
}

void RouteSheetTest::aStaleWindowChangesOnlyItsStop()
{
    LogisticsFixture f;
    const Sale cash = stopOf(f, true);
    const Sale plain = stopOf(f, false);
    const DeliveryRoute route = routeWith(f, {cash.id, plain.id});
    RouteSheetScreen fresh(route);
    // Both windows start from the same state, with the first stop pending. Saving this window's
    // whole copy of the sale would undo the collection made in the other one.
    RouteSheetScreen stale(route); // read before the other window collected the first stop
    whenAsked(QStringLiteral("confirmDeliveryDialog"), true);
    fresh.markStopDelivered(0);
    QCOMPARE(saleCollection(f.db()).get(cash.id)->shippingStatus, QStringLiteral("Cobrado"));

    whenAsked(QStringLiteral("stopNoteDialog"), true, [](ConfirmDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("stopNote"))
            ->setText(QStringLiteral("Timbre"));
    });
    // Only the note may change: the stop must keep "Cobrado", although this window still holds it
    // as pending.
    stale.editStopNote(0);
    whenAsked(QStringLiteral("notDeliveredDialog"), true);
    // The first delivery left a stop pending and asked nothing about finishing. Now both stops are
    // visited, so the question appears and is declined.
    whenAsked(QStringLiteral("routeFinishedDialog"), false);
    stale.markStopNotDelivered(1);
    const Sale collected = *saleCollection(f.db()).get(cash.id);
    QCOMPARE(collected.shippingStatus, QStringLiteral("Cobrado"));
    QCOMPARE(collected.deliveryNote, QStringLiteral("Timbre"));
    QCOMPARE(saleCollection(f.db()).get(plain.id)->shippingStatus, QStringLiteral("NO_ENTREGADO"));
    // The stale window now shows the stop and the route as stored.
    QCOMPARE(stopState(stale.stops()->stops().at(0)), StopState::Delivered);
    // EN_CURSO comes from the delivery made in the other window; this one had read the route as
    // PENDIENTE.
    QCOMPARE(stale.route().status, QStringLiteral("EN_CURSO"));
}

void RouteSheetTest::aStopOfARouteDeletedMeanwhileIsRefused()
{
    LogisticsFixture f;
    const Sale stop = stopOf(f, false);
    const DeliveryRoute route = routeWith(f, {stop.id});
    RouteSheetScreen screen(route);
    screen.show();
    // Deletes the route behind the open screen, which still holds its copy and so still asks for
    // the confirmation.
    f.state().logistics().deleteDeliveryRoute(route.id);
    whenAsked(QStringLiteral("confirmDeliveryDialog"), true);
    screen.markStopDelivered(0);
    QCOMPARE(WidgetDriver(&screen).snackText(),
             QStringLiteral("No se pudo guardar: La planilla ya no existe."));
    // The refusal covers the sale as well, although the sale itself still exists: a stop is
    // written only while its route does.
    QCOMPARE(saleCollection(f.db()).get(stop.id)->shippingStatus, std::nullopt);
}

// These tests show widgets and need a QApplication, so the guiless variant used by the
// neighbouring tests will not do.
QTEST_MAIN(RouteSheetTest)
#include "tst_route_sheet.moc"
