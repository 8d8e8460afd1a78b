// "Choferes y Logística", the driver form, a driver's detail and its payments over a real
// profile database.

#include "LogisticsFixture.h"

#include "support/RecordingScreenGuides.h"
#include "support/WidgetDriver.h"
#include "ui/GuideKeys.h"

#include "logistics/screens/drivers/DriverDetailScreen.h"
#include "logistics/screens/drivers/DriverFormDialog.h"
#include "logistics/screens/drivers/DriverPaymentDialog.h"
#include "logistics/screens/drivers/DriversScreen.h"
#include "logistics/screens/drivers/LogisticsField.h"

#include "partners/screens/CardListDelegate.h"

#include "data/LogisticsProviderQueries.h"
#include "data/OperatingExpenseQueries.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

namespace {

// Builds the driver without storing it. The phone is optional because the card shows an unset
// phone and an empty one differently.
LogisticsProvider driverNamed(const QString &name, std::optional<QString> phone, double balance)
{
    LogisticsProvider driver = initLogisticsProvider();
    driver.name = name;
    driver.type = QStringLiteral("Flete Externo");
    driver.phone = std::move(phone);
    driver.balance = balance;
    return driver;
}

// Relies on each message label being named after its field plus "Message". isVisibleTo() ignores
// whether the root itself is shown, and a hidden label counts as no message even if it still holds
// text.
QString fieldMessage(QWidget *root, const QString &name)
{
    auto *label = root->findChild<QLabel *>(name + QStringLiteral("Message"));
    return label->isVisibleTo(root) ? label->text() : QString();
}

// data() without a role reads the display text, which is the card's title; the other parts of a
// card have roles of their own.
QStringList titles(QListView *list)
{
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        texts.append(list->model()->index(row, 0).data().toString());
    return texts;
}

// The driver dialog's answer once it shows, then closes it the way "Cancelar" does unless told.
void whenPaymentDialogShows(std::function<void(DriverPaymentDialog *)> act)
{
    // Call this right before opening the dialog. The shot fires once, on the first turn of the
    // event loop, so the dialog must be visible by then; there is no second try. The action is
    // copied into the lambda because the parameter is gone when it runs.
    QTimer::singleShot(0, [act] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<DriverPaymentDialog *>(widget);
                dialog && dialog->isVisible()) {
                act(dialog);
                // A successful payment has already closed the dialog. After a refused one it is
                // still open and has to be dismissed, or the call that opened it would not return.
                if (dialog->isVisible())
                    dialog->reject();
                return;
            }
    });
}

} // namespace

// Each function ending in _data fills the table for the test of the same name, which then runs
// once per row.
class DriversTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formStoresTheTypedDriver_data();
    void formStoresTheTypedDriver();
    void listShowsCardsAndBalanceColours();
    void listStates();
    void withoutManageKeyNoAddNorPay();
    void theTourShowsTheNewDriverButton();
    void failedSaveKeepsTheForm();
    void paymentAmounts_data();
    void paymentAmounts();
    void paymentLowersTheBalanceAndBooksTheExpense();
    void detailListsDeletedRoutesAndTheirSales();
};

void DriversTest::formStoresTheTypedDriver_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("nameMessage");
    QTest::addColumn<QString>("rateMessage");
    // Doubles as the switch between the two halves of the test: a negative value means the form
    // must refuse the input and show the messages of the row.
    QTest::addColumn<double>("stored"); // -1: nothing stored
    const QString bad = QStringLiteral("Ingrese un importe válido");
    // Covers trimming as well: the name is typed with spaces around it and must be stored as
    // "Rubén".
    QTest::newRow("point") << "  Rubén "
                           << "1500.50"
                           << ""
                           << "" << 1500.5;
    QTest::newRow("comma") << "Rubén"
                           << "1500,50"
                           << ""
                           << "" << 1500.5;
    // A name made of spaces counts as missing, although the field is not empty.
    QTest::newRow("blank name") << "   "
                                << "10"
                                << "Requerido"
                                << "" << -1.0;
    QTest::newRow("empty rate") << "Rubén"
                                << ""
                                << ""
                                << "Requerido" << -1.0;
    QTest::newRow("letters") << "Rubén"
                             << "abc"
                             << "" << bad << -1.0;
    // A negative rate is refused with the same message as text that is not a number; only an empty
    // rate is "Requerido".
    QTest::newRow("negative") << "Rubén"
                              << "-5"
                              << "" << bad << -1.0;
}

void DriversTest::formStoresTheTypedDriver()
{
    QFETCH(QString, name);
    QFETCH(QString, rate);
    QFETCH(QString, nameMessage);
    QFETCH(QString, rateMessage);
    QFETCH(double, stored);
    LogisticsFixture f;
    QWidget over;
    over.show();
    // A guarded pointer, because the form deletes itself after a successful save and the test
    // needs to see that happen. The empty second argument opens it with no driver to edit.
    QPointer<DriverFormDialog> form = openDriverForm(&over, {});
    WidgetDriver ui(form);
    ui.type(QStringLiteral("driverName"), name);
    ui.type(QStringLiteral("driverPhone"), QStringLiteral(" 11 5555 "));
    // The second entry of the list is the one stored as PER_DELIVERY, checked below.
    form->findChild<QComboBox *>(QStringLiteral("driverScheme"))->setCurrentIndex(1);
    // Retyped because the rate field opens with a value: other tests here save a driver without
    // touching it, while an empty rate is refused.
    ui.retype(QStringLiteral("driverRate"), rate);
    ui.click(QStringLiteral("saveDriver"));
    // Read straight after the click, so the save must be finished by the time the click returns.
    const QList<LogisticsProvider> drivers = f.state().drivers().listDrivers();
    if (stored < 0) {
        QVERIFY(form);
        QCOMPARE(fieldMessage(form, QStringLiteral("driverName")), nameMessage);
        QCOMPARE(fieldMessage(form, QStringLiteral("driverRate")), rateMessage);
        QVERIFY(drivers.isEmpty());
        // A refused form stays open and does not delete itself, so the test does it.
        delete form;
        return;
    }
    // Waits, since the form goes away through the event loop and not during the click.
    QTRY_VERIFY(!form);
    QCOMPARE(drivers.size(), 1);
    QCOMPARE(drivers[0].name, QStringLiteral("Rubén"));
    QCOMPARE(drivers[0].phone, QStringLiteral("11 5555"));
    QCOMPARE(drivers[0].vehicleDetails, QString());
    // The test never chooses a type, so this is the form's own default.
    QCOMPARE(drivers[0].type, QStringLiteral("Chofer Interno"));
    QCOMPARE(drivers[0].paymentType, QStringLiteral("PER_DELIVERY"));
    QCOMPARE(drivers[0].paymentRate, stored);
    QCOMPARE(drivers[0].balance, 0.0);
    QCOMPARE(drivers[0].createdAt, f.clock().now());
    // One entry for one save: a second notice for the same driver would fail the comparison.
    QCOMPARE(f.sync().take(), QStringList{QStringLiteral("transportista")});
    // The message is looked up on the widget below, because the form that caused it no longer
    // exists.
    QCOMPARE(currentSnackBar(&over)->text(), QStringLiteral("Guardado correctamente"));
}

void DriversTest::listShowsCardsAndBalanceColours()
{
    LogisticsFixture f;
    // The two drivers differ in phone and balance: an empty phone prints nothing after "Tel:", an
    // unset one prints "N/A", and only the balance of 250 is marked as owed. The lower case name
    // shows that the avatar letter is capitalised.
    f.store(driverNamed(QStringLiteral("ana"), QStringLiteral(""), 0));
    f.store(driverNamed(QStringLiteral("Beto"), std::nullopt, 250));
    DriversScreen screen;
    screen.show();
    const QList<DriverCard *> cards = screen.findChildren<DriverCard *>();
    QCOMPARE(cards.size(), 2);
    auto text = [](DriverCard *card, const char *name) {
        return card->findChild<QLabel *>(QLatin1String(name))->text();
    };
    QCOMPARE(text(cards[0], "driverAvatar"), QStringLiteral("A"));
    QCOMPARE(text(cards[0], "driverCardLine"), QStringLiteral("Flete Externo - Tel: "));
    QCOMPARE(text(cards[0], "driverCardBalance"), QStringLiteral("$0.00"));
    // The "owed" property is tested instead of a colour, so the check does not depend on the style
    // sheet.
    QVERIFY(!cards[0]
                 ->findChild<QLabel *>(QStringLiteral("driverCardBalance"))
                 ->property("owed")
                 .toBool());
    QCOMPARE(text(cards[1], "driverCardLine"), QStringLiteral("Flete Externo - Tel: N/A"));
    QCOMPARE(text(cards[1], "driverCardBalance"), QStringLiteral("$250.00"));
    QVERIFY(cards[1]
                ->findChild<QLabel *>(QStringLiteral("driverCardBalance"))
                ->property("owed")
                .toBool());

    // A driver added through the form shows once the form is gone.
    screen.openForm();
    // The form is found as a child of the screen. Only the name is typed, so the rate it opens
    // with must be acceptable as it is.
    auto *form = screen.findChild<DriverFormDialog *>();
    WidgetDriver(form).type(QStringLiteral("driverName"), QStringLiteral("Carla"));
    WidgetDriver(form).click(QStringLiteral("saveDriver"));
    // Three cards are the two stored at the start plus the new one; the wait covers the form
    // closing and the list filling again.
    QTRY_COMPARE(screen.findChildren<DriverCard *>().size(), 3);
}

void DriversTest::listStates()
{
    LogisticsFixture f;
    DriversScreen screen;
    screen.show();
    auto *message = screen.findChild<QLabel *>(QStringLiteral("driversMessage"));
    QVERIFY(message->isVisible());
    QCOMPARE(message->text(), QStringLiteral("No hay choferes ni empresas registradas."));
    // Dropping the table makes the read fail. The list is invalidated to force that read, and the
    // error is expected with no wait.
    f.db().exec(QStringLiteral("DROP TABLE \"LogisticsProvider\""));
    f.state().driverList().invalidate();
    QVERIFY(message->isVisible());
    QVERIFY(message->text().startsWith(QStringLiteral("Error: ")));
}

void DriversTest::withoutManageKeyNoAddNorPay()
{
    // The fixture is limited to these two keys, both for viewing. Balances must still show, while
    // adding and paying must be gone.
    LogisticsFixture f({QStringLiteral("shipping.view"), QStringLiteral("logistics.view")});
    const LogisticsProvider driver = f.store(driverNamed(QStringLiteral("Beto"), std::nullopt, 10));
    DriversScreen screen;
    // findChild() also returns hidden widgets, so this proves that the button was never created,
    // not merely hidden.
    QVERIFY(!screen.findChild<QWidget *>(QStringLiteral("addDriverAction")));
    QVERIFY(!screen.findChild<QWidget *>(QStringLiteral("newDriverButton")));
    DriverDetailScreen detail(driver);
    QVERIFY(!detail.findChild<QWidget *>(QStringLiteral("openPayment")));
    QCOMPARE(detail.findChild<QLabel *>(QStringLiteral("driverBalance"))->text(),
             QStringLiteral("$10.00"));
}

void DriversTest::theTourShowsTheNewDriverButton()
{
    // Must exist before the screen is shown, so that it can record the guide scheduled at that
    // moment.
    RecordingScreenGuides guides;
    LogisticsFixture f;
    DriversScreen screen;
    screen.show();
    QCOMPARE(guides.scheduled().size(), 1);
    QCOMPARE(guides.scheduled().first().screenKey, QStringLiteral("logistica"));
    QCOMPARE(guides.scheduled().first().highlightKeys, QStringList{GuideKeys::driversNew});
    QWidget *anchor = guideAnchor(&screen, GuideKeys::driversNew);
    QCOMPARE(anchor, screen.findChild<QWidget *>(QStringLiteral("newDriverButton")));
    QVERIFY(anchor->isVisible());
    QCOMPARE(anchor->property("guideText").toString(),
             QStringLiteral(
                 "Cargá un chofer o una empresa de transporte nueva con su teléfono y saldo. Al "
                 "tocarlo entrás a su perfil."));
    // Shown again, the screen schedules nothing more.
    screen.hide();
    screen.show();
    QCOMPARE(guides.scheduled().size(), 1);
}

void DriversTest::failedSaveKeepsTheForm()
{
    LogisticsFixture f;
    // The trigger makes the database refuse the insert while reads go on working, so the failure
    // occurs in the save itself and not in the checks before it.
    f.db().exec(
        QStringLiteral("CREATE TRIGGER refuse_driver BEFORE INSERT ON \"LogisticsProvider\" "
                       "BEGIN SELECT RAISE(ABORT, 'chofer rechazado'); END"));
    QWidget over;
    over.show();
    QPointer<DriverFormDialog> form = openDriverForm(&over, {});
    WidgetDriver ui(form);
    ui.type(QStringLiteral("driverName"), QStringLiteral("Rubén"));
    ui.click(QStringLiteral("saveDriver"));
    // The form survives with what was typed, so the user can try again without entering it all
    // over.
    QVERIFY(form);
    QCOMPARE(ui.input(QStringLiteral("driverName"))->text(), QStringLiteral("Rubén"));
    // A failure is announced on the form, which is still open, whereas a success appears on the
    // widget below it.
    QVERIFY(currentSnackBar(form)->text().startsWith(QStringLiteral("No se pudo guardar: ")));
    QCOMPARE(currentSnackBar(form)->kind(), SnackKind::Error);
    delete form;
}

void DriversTest::paymentAmounts_data()
{
    QTest::addColumn<QString>("amount");
    // Zero serves as the mark for a refused payment, which is possible because a payment of 0 is
    // itself refused.
    QTest::addColumn<double>("paid"); // 0: refused
    QTest::newRow("comma") << "1500,50" << 1500.5;
    QTest::newRow("zero") << "0" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("negative") << "-5" << 0.0;
}

void DriversTest::paymentAmounts()
{
    QFETCH(QString, amount);
    QFETCH(double, paid);
    LogisticsFixture f;
    const LogisticsProvider driver =
        f.store(driverNamed(QStringLiteral("Beto"), std::nullopt, 2000));
    // Shown and not executed, so the test keeps control and can read result() after the click.
    // Until the dialog is accepted, result() is QDialog::Rejected.
    DriverPaymentDialog dialog(driver, driver.balance);
    dialog.show();
    WidgetDriver ui(&dialog);
    ui.type(QStringLiteral("paymentAmount"), amount);
    ui.click(QStringLiteral("registerPayment"));
    QCOMPARE(dialog.result() == QDialog::Accepted, paid > 0);
    // Read back from the database: 2000 - 1500.5 leaves 499.5 in the accepted row, and the refused
    // rows leave 2000 untouched.
    QCOMPARE(f.state().drivers().findDriver(driver.id)->balance, 2000 - paid);
    if (paid == 0) {
        QVERIFY(dialog.isVisible());
        QCOMPARE(fieldMessage(&dialog, QStringLiteral("paymentAmount")),
                 QStringLiteral("Ingrese un importe válido"));
        // The refused text stays in the field for the user to correct.
        QCOMPARE(ui.input(QStringLiteral("paymentAmount"))->text(), amount);
    }
}

void DriversTest::paymentLowersTheBalanceAndBooksTheExpense()
{
    LogisticsFixture f;
    const LogisticsProvider driver =
        f.store(driverNamed(QStringLiteral("Beto"), std::nullopt, 250));
    // The screen is given the driver with a balance of 250, so showing 150 after the payment means
    // it took up the new balance.
    DriverDetailScreen detail(driver);
    detail.show();
    auto *payments = detail.findChild<QListView *>(QStringLiteral("paymentsList"));
    // Armed before openPaymentDialog(), which returns only after the dialog has closed; the checks
    // after that call depend on it.
    whenPaymentDialogShows([](DriverPaymentDialog *dialog) {
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("paymentBalance"))->text(),
                 QStringLiteral("Balance actual: $250.00"));
        WidgetDriver ui(dialog);
        ui.type(QStringLiteral("paymentAmount"), QStringLiteral("100"));
        ui.click(QStringLiteral("registerPayment"));
    });
    detail.openPaymentDialog();
    // 250 - 100, already visible when the dialog call returns.
    QCOMPARE(detail.findChild<QLabel *>(QStringLiteral("driverBalance"))->text(),
             QStringLiteral("$150.00"));
    QCOMPARE(titles(payments), QStringList{QStringLiteral("$100.00")});
    QCOMPARE(payments->model()->index(0, 0).data(cardrole::Trailing).toString(),
             QStringLiteral("Efectivo"));
    // One payment makes two changes, a lower balance and an operating expense of the same amount,
    // so the expense is read from its own table.
    const QList<OperatingExpense> expenses = operatingExpenseCollection(f.db()).query().all();
    QCOMPARE(expenses.size(), 1);
    QCOMPARE(expenses[0].amount, 100.0);
    QCOMPARE(expenses[0].category, QStringLiteral("Logística"));
    // Made of the driver's name and a note the test never typed, which is the dialog's default.
    QCOMPARE(expenses[0].description,
             QStringLiteral("Pago Logística: Beto - Pago por servicios logísticos"));
    QCOMPARE(currentSnackBar(&detail)->text(), QStringLiteral("Pago registrado correctamente"));

    // A failed write keeps the dialog, its input and the balance shown.
    f.db().exec(
        QStringLiteral("CREATE TRIGGER refuse_expense BEFORE INSERT ON \"OperatingExpense\" "
                       "BEGIN SELECT RAISE(ABORT, 'gasto rechazado'); END"));
    // The trigger now refuses the expense, so this payment fails in its second half. The helper
    // dismisses the dialog afterwards because it is still visible.
    whenPaymentDialogShows([](DriverPaymentDialog *dialog) {
        WidgetDriver ui(dialog);
        ui.type(QStringLiteral("paymentAmount"), QStringLiteral("50"));
        ui.click(QStringLiteral("registerPayment"));
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("paymentFailure"))
                    ->text()
                    .startsWith(QStringLiteral("No se pudo guardar: ")));
    });
    detail.openPaymentDialog();
    QCOMPARE(detail.findChild<QLabel *>(QStringLiteral("driverBalance"))->text(),
             QStringLiteral("$150.00"));
    // The stored balance is 150 and not 100: when the expense cannot be written, the balance must
    // not go down either.
    QCOMPARE(f.state().drivers().findDriver(driver.id)->balance, 150.0);
}

void DriversTest::detailListsDeletedRoutesAndTheirSales()
{
    LogisticsFixture f;
    const LogisticsProvider driver = f.store(driverNamed(QStringLiteral("Beto"), std::nullopt, 0));
    {
        // This screen lives in its own scope, so it is gone before the rows are stored and shows
        // the empty messages alone.
        DriverDetailScreen empty(driver);
        auto message = [&empty](const char *name) {
            return empty.findChild<QLabel *>(QLatin1String(name))->text();
        };
        QCOMPARE(message("routesMessage"), QStringLiteral("No hay repartos registrados."));
        QCOMPARE(message("salesMessage"), QStringLiteral("No hay cobranzas."));
        QCOMPARE(message("paymentsMessage"), QStringLiteral("No hay pagos registrados."));
    }
    Sale named = f.sale(1, 80);
    // A sale with no client, which the list must title "Consumidor Final".
    Sale anonymous = initSale();
    anonymous.date = f.clock().now();
    anonymous.total = 20;
    anonymous.paymentMethod = QStringLiteral("Efectivo");
    anonymous = f.store(anonymous);
    DeliveryRoute route = initDeliveryRoute();
    route.date = DateTime::fromLocal(2026, 3, 5, 9, 7);
    route.driverId = driver.id;
    route.driverName = driver.name;
    route.status = QStringLiteral("COMPLETADO");
    // No sale has the id 999. The route card counts ids and says 3 sales, while the sales list
    // below has only the two that can be found.
    route.saleIds = {named.id, 999, anonymous.id};
    // The route's amount is the sum of both parts, 80 + 20, shown as $100.00.
    route.totalFiscal = 80;
    route.totalNonFiscal = 20;
    // Deleted on purpose: a driver's history keeps the routes taken off the route sheet list,
    // together with their sales.
    route.isDeleted = true;
    f.store(route);
    DriverDetailScreen detail(driver);
    const QList<QListView *> lists{detail.findChild<QListView *>(QStringLiteral("routesList")),
                                   detail.findChild<QListView *>(QStringLiteral("salesList"))};
    // The time 9:07 is padded to 09:07, and the day comes before the month.
    QCOMPARE(titles(lists[0]), QStringList{QStringLiteral("Reparto 05/03/2026 09:07")});
    QCOMPARE(lists[0]->model()->index(0, 0).data(cardrole::Lines).toStringList(),
             QStringList{QStringLiteral("Estado: COMPLETADO - Ventas: 3")});
    QCOMPARE(lists[0]->model()->index(0, 0).data(cardrole::Trailing).toString(),
             QStringLiteral("$100.00"));
    // The titles follow the order of the ids in the route, with the missing one skipped.
    QCOMPARE(titles(lists[1]),
             (QStringList{QStringLiteral("Cliente"), QStringLiteral("Consumidor Final")}));
    // The sale was made one day before the fixture's 10 June, hence 09/06. Its id is filled in
    // because the database assigns it.
    QCOMPARE(lists[1]->model()->index(0, 0).data(cardrole::Lines).toStringList(),
             QStringList{QStringLiteral("Venta #%1 - 09/06/2026").arg(named.id)});
}

QTEST_MAIN(DriversTest)
#include "tst_drivers.moc"
