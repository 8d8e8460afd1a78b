// "Nueva Planilla de Reparto" over a real profile database: the pending sales, their filters,
// the picked stops and their totals, and the saved route sheet.

#include "LogisticsFixture.h"

#include "support/WidgetDriver.h"

#include "logistics/screens/routes/NewRouteSheetScreen.h"
#include "logistics/screens/routes/PendingSalesModel.h"

#include "partners/screens/CardListDelegate.h"

#include "data/DeliveryRouteQueries.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

// Drives the new route sheet screen as a user would, over a fixture database, and checks what it
// lists, refuses and stores. Tests fill the fixture first and then build a Sheet, which opens the
// screen over a shown window and finds its widgets by name. Cards are read through the screen's
// PendingSalesModel, whose rows follow the current filters, and saved routes through the fixture.
// The fixture must outlive the Sheet, so it is declared first.
struct Sheet
{
    explicit Sheet(LogisticsFixture &f) : fixture(f)
    {
        over.resize(800, 700);
        over.show();
        screen = openNewRouteSheet(&over, {});
        ui.setRoot(screen);
    }
    // A saved sheet is already destroyed, which leaves the QPointer null, and deleting null does
    // nothing. Otherwise the screen goes here, while the window under it is still alive.
    ~Sheet() { delete screen.data(); }
    QStringList listedTitles() const
    {
        QStringList titles;
        const PendingSalesModel &model = screen->sales();
        for (int row = 0; row < model.rowCount(); ++row)
            titles << model.index(row).data().toString();
        return titles;
    }
    QList<qint64> listedIds() const
    {
        QList<qint64> ids;
        const PendingSalesModel &model = screen->sales();
        for (int row = 0; row < model.rowCount(); ++row)
            ids << model.index(row).data(Qt::UserRole).toLongLong();
        return ids;
    }
    // Turns the sale id into its row in the list as filtered now, because toggle() takes a row.
    // The sale must be listed: for an id hidden by a filter indexOf() gives -1, which is no row.
    void pick(qint64 saleId)
    {
        const QList<qint64> ids = listedIds();
        screen->sales().toggle(int(ids.indexOf(saleId)));
    }
    QString text(const char *name) const { return ui.find<QLabel>(QLatin1String(name))->text(); }
    void chooseDriver(int index)
    {
        ui.find<QComboBox>(QStringLiteral("routeDriver"))->setCurrentIndex(index);
    }
    void chooseZone(const QString &zone)
    {
        auto *box = ui.find<QComboBox>(QStringLiteral("zoneFilter"));
        const int index = box->findText(zone);
        box->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so the signal is sent by hand.
        Q_EMIT box->activated(index);
    }

    LogisticsFixture &fixture;
    QWidget over;
    QPointer<NewRouteSheetScreen> screen;
    WidgetDriver ui;
};

Client client(const QString &name, std::optional<QString> address, std::optional<QString> zone,
              std::optional<QString> phone)
{
    Client c = initClient();
    c.name = name;
    c.address = std::move(address);
    c.zone = std::move(zone);
    c.phone = std::move(phone);
    c.documentNumber = name;
    return c;
}

// Links the owner by id and sets no client name, so a card titled "Ana" must have got its name
// through the client record.
Sale saleOf(LogisticsFixture &f, double daysAgo, double total, const Client &owner,
            bool fiscal = false)
{
    Sale s = initSale();
    // Ages count back from the fixture's clock, not the computer's. Half a day is 43,200,000,000
    // microseconds, more than 32 bits hold, hence qint64.
    s.date = f.clock().now().addMicroseconds(qint64(-daysAgo * 24 * 3600 * 1e6));
    s.total = total;
    s.paymentMethod = QStringLiteral("Efectivo");
    s.clientId = owner.id;
    s.isFiscal = fiscal;
    return f.store(s);
}

// The route sheet "Otro" that another window or computer made with the sale meanwhile.
void storeOtherSheet(LogisticsFixture &f, const QString &status, qint64 saleId)
{
    DeliveryRoute other = initDeliveryRoute();
    other.date = f.clock().now();
    other.driverName = QStringLiteral("Otro");
    other.status = status;
    other.saleIds = {saleId};
    f.store(other);
}

LogisticsProvider storedDriver(LogisticsFixture &f)
{
    LogisticsProvider driver = initLogisticsProvider();
    driver.name = QStringLiteral("Rubén");
    driver.type = QStringLiteral("Chofer Interno");
    return f.store(driver);
}

} // namespace

class NewRouteSheetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cardsAndSearch_data();
    void cardsAndSearch();
    void savingNeedsDriverThenSales();
    void zoneFilterFillsAnEmptyRouteZone();
    void clearKeepsHiddenPicksCounted();
    void savedRouteHoldsPicksAndTotals();
    void reloadDropsASaleAnotherRouteTook();
    void saveRefusesASaleAnotherSheetTookMeanwhile();
    void aSecondNewSheetBringsTheOpenOneForward();
    void noDriverMessage();
};

// Expected names run from the newest sale to the oldest. "12" hits Carla through sale number 120
// and Ana through the phone 341 5123. "sin dirección" must find nothing although Ana's card shows
// those words: the placeholder is not searched.
void NewRouteSheetTest::cardsAndSearch_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("all") << "" << QStringList{"Carla", "Beto", "Ana"};
    QTest::newRow("sale number and phone") << "12" << QStringList{"Carla", "Ana"};
    QTest::newRow("no-address text") << "sin dirección" << QStringList{};
    QTest::newRow("address, trimmed and any case") << "  MITRE " << QStringList{"Beto"};
}

void NewRouteSheetTest::cardsAndSearch()
{
    QFETCH(QString, search);
    QFETCH(QStringList, listed);
    LogisticsFixture f;
    const Client ana = f.store(
        client(QStringLiteral("Ana"), std::nullopt, std::nullopt, QStringLiteral("341 5123")));
    const Client beto = f.store(client(QStringLiteral("Beto"), QStringLiteral(" Mitre 45 "),
                                       QStringLiteral("Norte"), std::nullopt));
    // Ages of 3, 2 and 0 days fix the order Carla, Beto, Ana, whatever the order of storing.
    saleOf(f, 3, 10, ana);
    saleOf(f, 2, 20, beto);
    // This sale carries a name but is given no client record, and its number is fixed so that the
    // search has a known target.
    Sale numbered = initSale();
    numbered.id = 120;
    numbered.date = f.clock().now();
    numbered.total = 30;
    numbered.paymentMethod = QStringLiteral("Efectivo");
    numbered.clientName = QStringLiteral("Carla");
    f.store(numbered);
    Sheet sheet(f);
    sheet.ui.find<QLineEdit>(QStringLiteral("pendingSearch"))->setText(search);
    QCOMPARE(sheet.listedTitles(), listed);
    // Only the unfiltered list has the three rows that the checks below index; in a filtered one
    // row 2 would not exist.
    if (!search.isEmpty())
        return;
    const PendingSalesModel &model = sheet.screen->sales();
    QCOMPARE(model.index(2).data(cardrole::Lines).toStringList().at(1),
             QStringLiteral("Sin dirección registrada"));
    QCOMPARE(model.index(1).data(cardrole::Lines).toStringList().at(1),
             QStringLiteral("Mitre 45  [Norte]"));
    QCOMPARE(sheet.text("pendingHeading"), QStringLiteral("Ventas Pendientes (3 disponibles)"));
}

// The sale is listed but not picked, so both conditions fail at first and the driver message must
// win. With a driver chosen, the same click gets as far as the sales check.
void NewRouteSheetTest::savingNeedsDriverThenSales()
{
    LogisticsFixture f;
    storedDriver(f);
    f.sale(1, 100);
    Sheet sheet(f);
    sheet.ui.click(QStringLiteral("saveRouteSheet"));
    QCOMPARE(currentSnackBar(sheet.screen)->text(),
             QStringLiteral("Debés seleccionar un chofer o transporte."));
    sheet.chooseDriver(0);
    sheet.ui.click(QStringLiteral("saveRouteSheet"));
    QCOMPARE(currentSnackBar(sheet.screen)->text(),
             QStringLiteral("Debés seleccionar al menos una venta para el reparto."));
    QCOMPARE(deliveryRouteCollection(f.db()).count(), 0);
}

// The filter's zone is copied to the route only while the route's own zone is empty: Norte fills
// it, and the later choice of sur changes the list but leaves Norte in place.
void NewRouteSheetTest::zoneFilterFillsAnEmptyRouteZone()
{
    LogisticsFixture f;
    const Client north = f.store(
        client(QStringLiteral("Ana"), std::nullopt, QStringLiteral(" Norte"), std::nullopt));
    const Client south =
        f.store(client(QStringLiteral("Beto"), std::nullopt, QStringLiteral("sur"), std::nullopt));
    saleOf(f, 1, 10, north);
    saleOf(f, 1, 10, south);
    Sheet sheet(f);
    auto *zones = sheet.ui.find<QComboBox>(QStringLiteral("zoneFilter"));
    // The all-zones entry plus one for each client zone. " Norte" is offered trimmed, and choosing
    // it must still match the client stored with the space.
    QCOMPARE(zones->count(), 3);
    QCOMPARE(zones->itemText(0), QStringLiteral("Todas las Zonas"));
    QCOMPARE(zones->itemText(1), QStringLiteral("Norte"));
    sheet.chooseZone(QStringLiteral("Norte"));
    QCOMPARE(sheet.listedTitles(), QStringList{QStringLiteral("Ana")});
    QCOMPARE(sheet.ui.input(QStringLiteral("routeZone"))->text(), QStringLiteral("Norte"));
    sheet.chooseZone(QStringLiteral("sur"));
    QCOMPARE(sheet.listedTitles(), QStringList{QStringLiteral("Beto")});
    QCOMPARE(sheet.ui.input(QStringLiteral("routeZone"))->text(), QStringLiteral("Norte"));
}

// Clearing works on the listed rows only. Both sales are picked, 10 + 20, then the search hides
// Beto, so clearing drops Ana's 10 while Beto's hidden pick still counts: 1 stop, $20.00, under X
// because the sale is not fiscal.
void NewRouteSheetTest::clearKeepsHiddenPicksCounted()
{
    LogisticsFixture f;
    const Client ana =
        f.store(client(QStringLiteral("Ana"), std::nullopt, std::nullopt, std::nullopt));
    const Client beto =
        f.store(client(QStringLiteral("Beto"), std::nullopt, std::nullopt, std::nullopt));
    saleOf(f, 1, 10, ana);
    saleOf(f, 1, 20, beto);
    Sheet sheet(f);
    sheet.ui.click(QStringLiteral("selectAllListed"));
    sheet.ui.find<QLineEdit>(QStringLiteral("pendingSearch"))->setText(QStringLiteral("ana"));
    sheet.ui.click(QStringLiteral("clearListed"));
    QCOMPARE(sheet.text("stopCount"), QStringLiteral("1 paradas asignadas"));
    QCOMPARE(sheet.text("routeTotals"), QStringLiteral("Total: $20.00  (F: $0.00 | X: $20.00)"));
}

void NewRouteSheetTest::savedRouteHoldsPicksAndTotals()
{
    LogisticsFixture f;
    const LogisticsProvider driver = storedDriver(f);
    const Client ana =
        f.store(client(QStringLiteral("Ana"), std::nullopt, std::nullopt, std::nullopt));
    QList<qint64> picked;
    for (int i = 0; i < 3; ++i)
        picked << saleOf(f, 1 + i, 100, ana, true).id;
    // From here picked runs from the newest sale to the oldest, the non-fiscal 50 at index 0 and
    // the three fiscal 100s behind it. The order 2, 0, 3, 1 below matches neither the dates nor
    // the order of storing, so a sorted route would not pass.
    picked.prepend(saleOf(f, 0.5, 50, ana).id);
    Sheet sheet(f);
    // Picked in an order of their own: the route keeps it.
    const QList<qint64> order{picked[2], picked[0], picked[3], picked[1]};
    for (qint64 id : order)
        sheet.pick(id);
    sheet.chooseDriver(0);
    sheet.ui.input(QStringLiteral("routeZone"))->setText(QStringLiteral("  Centro "));
    QCOMPARE(sheet.text("routeTotals"), QStringLiteral("Total: $350.00  (F: $300.00 | X: $50.00)"));
    // Drops the sync requests left by the setup, so that the take() after the save shows only what
    // the save asked for.
    f.sync().take();
    sheet.ui.click(QStringLiteral("saveRouteSheet"));
    // The macro runs the event loop until the screen is destroyed and the QPointer turns null.
    // After that there is no screen to query, so the message is looked up on the window
    // underneath.
    QTRY_VERIFY(!sheet.screen);
    const QList<DeliveryRoute> routes = f.state().logistics().listDeliveryRoutes();
    QCOMPARE(routes.size(), 1);
    QCOMPARE(routes[0].saleIds, order);
    QCOMPARE(routes[0].totalFiscal, 300.0);
    QCOMPARE(routes[0].totalNonFiscal, 50.0);
    QCOMPARE(routes[0].status, QStringLiteral("PENDIENTE"));
    QCOMPARE(routes[0].driverId, driver.id);
    QCOMPARE(routes[0].driverName, QStringLiteral("Rubén"));
    QCOMPARE(routes[0].zone, QStringLiteral("Centro"));
    QCOMPARE(routes[0].calculatedCost, 0.0);
    QCOMPARE(routes[0].date, f.clock().now());
    QCOMPARE(f.sync().take(), QStringList{QStringLiteral("ruta de entrega")});
    QCOMPARE(currentSnackBar(&sheet.over)->text(), QStringLiteral("Planilla creada correctamente"));
    // Being on a pending route is enough to take the four sales off the list offered to the next
    // sheet.
    QVERIFY(f.state().logistics().pendingSalesForRoutes().isEmpty());
}

// A reload has to prune the picks as well as the list. Of the picked 40 + 60 the sale of 40 goes
// to the other route, so the count and total must fall to 1 and $60.00.
void NewRouteSheetTest::reloadDropsASaleAnotherRouteTook()
{
    LogisticsFixture f;
    const Sale taken = f.sale(1, 40);
    const Sale kept = f.sale(2, 60);
    Sheet sheet(f);
    sheet.pick(taken.id);
    sheet.pick(kept.id);
    storeOtherSheet(f, QStringLiteral("EN_CURSO"), taken.id);
    sheet.ui.click(QStringLiteral("reloadPending"));
    QCOMPARE(sheet.screen->sales().selectedIds(), QList<qint64>{kept.id});
    QCOMPARE(sheet.text("stopCount"), QStringLiteral("1 paradas asignadas"));
    QCOMPARE(sheet.text("routeTotals"), QStringLiteral("Total: $60.00  (F: $0.00 | X: $60.00)"));
}

// The open screen still holds the taken sale, so the clash has to be found when saving. One taken
// sale refuses the whole sheet: the kept one is not saved by itself, and the screen stays open.
void NewRouteSheetTest::saveRefusesASaleAnotherSheetTookMeanwhile()
{
    LogisticsFixture f;
    storedDriver(f);
    const Sale taken = f.sale(1, 40);
    const Sale kept = f.sale(2, 60);
    Sheet sheet(f);
    sheet.pick(taken.id);
    sheet.pick(kept.id);
    sheet.chooseDriver(0);
    storeOtherSheet(f, QStringLiteral("PENDIENTE"), taken.id);
    sheet.ui.click(QStringLiteral("saveRouteSheet"));
    QVERIFY(sheet.screen);
    QCOMPARE(sheet.ui.snackText(),
             QStringLiteral("La venta #%1 ya está en la planilla de Otro del 10/06/2026.")
                 .arg(taken.id));
    QCOMPARE(sheet.ui.snackKind(), SnackKind::Error);
    QCOMPARE(f.state().logistics().listDeliveryRoutes().size(), 1);
    // The list is read again: the taken sale is gone from it and from the picks.
    QCOMPARE(sheet.listedIds(), QList<qint64>{kept.id});
    QCOMPARE(sheet.screen->sales().selectedIds(), QList<qint64>{kept.id});
}

void NewRouteSheetTest::aSecondNewSheetBringsTheOpenOneForward()
{
    LogisticsFixture f;
    Sheet sheet(f);
    QCOMPARE(openNewRouteSheet(&sheet.over, {}), sheet.screen.data());
    int open = 0;
    // Adds 1 for each top-level window of this class, so a second screen would be counted even if
    // it were hidden.
    for (QWidget *window : QApplication::topLevelWidgets())
        open += qobject_cast<NewRouteSheetScreen *>(window) != nullptr;
    QCOMPARE(open, 1);
}

void NewRouteSheetTest::noDriverMessage()
{
    LogisticsFixture f;
    Sheet sheet(f);
    QCOMPARE(sheet.text("driversMessage"),
             QStringLiteral("No hay choferes cargados. Andá a Logística."));
    QVERIFY(sheet.ui.find<QWidget>(QStringLiteral("noPendingSales"))->isVisible());
    QVERIFY(!sheet.ui.find<QPushButton>(QStringLiteral("selectAllListed"))->isEnabled());
}

QTEST_MAIN(NewRouteSheetTest)
#include "tst_new_route_sheet.moc"
