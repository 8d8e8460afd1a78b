// The logistics and driver repositories over a real profile database.

#include "LogisticsFixture.h"

#include "logistics/RouteLifecycle.h"

#include "data/DeliveryRouteQueries.h"
#include "data/LogisticsPaymentQueries.h"
#include "data/LogisticsProviderQueries.h"
#include "data/OperatingExpenseQueries.h"
#include "data/SaleQueries.h"

#include <QTest>

namespace {

// Builds a sheet without storing it. The driver and the date are fixed because the refusal
// messages quote them, as in "la planilla de Rubén del 09/06/2026".
DeliveryRoute route(const QString &status, const QList<qint64> &saleIds, bool deleted = false)
{
    DeliveryRoute r = initDeliveryRoute();
    r.date = DateTime::fromLocal(2026, 6, 9, 8, 0);
    r.driverName = QStringLiteral("Rubén");
    r.status = status;
    r.saleIds = saleIds;
    r.isDeleted = deleted;
    return r;
}

// Keeps the order of the list, so comparisons by id check the sorting as well as the contents.
QList<qint64> idsOf(const QList<Sale> &sales)
{
    QList<qint64> ids;
    for (const Sale &sale : sales)
        ids.append(sale.id);
    return ids;
}

} // namespace

// Each test opens its own fixture, so row counts and sync requests start anew. Many drain the sync
// requests with `take()` just before the call under test, so that only that call's request is left
// to compare.
class LogisticsRepositoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pendingSalesLeaveOutWhatNoRouteMayTake();
    void onlySalesNotYetDeliveredAreOffered_data();
    void onlySalesNotYetDeliveredAreOffered();
    void aSaleGoesOnOneOpenRouteSheet_data();
    void aSaleGoesOnOneOpenRouteSheet();
    void reopeningARouteKeepsASaleOnOneOpenSheet();
    void dispatchListHoldsLiveCarrierSalesNewestFirst();
    void dispatchSaveCopiesOnlyItsFieldsOntoTheStoredSale();
    void stopSaveCopiesStateAndNote();
    void writesOfAGoneSaleAreRefused();
    void routesKeepOrGetASyncIdAndAreDeletedByFlag();
    void driverPaymentBooksPaymentExpenseAndBalanceTogether();
    void failedDriverPaymentLeavesEverythingAsItWas();
    void driverWritesNeedTheManageKey();
    void driverListsAndSalesByIds();
};

void LogisticsRepositoryTest::pendingSalesLeaveOutWhatNoRouteMayTake()
{
    LogisticsFixture f;
    // The first argument is the sale's age and the second its total. Apart from the cases made to
    // differ, the sales are alike, so each one missing from the result is missing for one reason.
    const Sale offered = f.sale(1, 100);
    f.sale(2, 100, QStringLiteral("Andreani"));
    f.sale(2.5, 100, QString()); // an empty carrier text counts as set
    f.sale(30, 100);             // exactly at the cut-off
    // A sale with a total of zero is not offered.
    f.sale(3, 0);
    Sale deleted = f.sale(4, 50);
    deleted.isDeleted = true;
    f.store(deleted);
    Sale annulled = f.sale(5, 50);
    annulled.isReturned = true;
    f.store(annulled);
    // From here on the sales differ by the status of the sheet that holds them. PENDIENTE and
    // EN_CURSO keep a sale back, while COMPLETADO and CANCELADO release it.
    const Sale onPending = f.sale(6, 10);
    const Sale onRunning = f.sale(7, 10);
    const Sale onCompleted = f.sale(8, 10);
    const Sale onCancelled = f.sale(9, 10);
    const Sale onDeletedRoute = f.sale(10, 10);
    const Sale olderOffered = f.sale(29.9, 10);
    f.store(route(QStringLiteral("PENDIENTE"), {onPending.id}));
    f.store(route(QStringLiteral("EN_CURSO"), {onRunning.id}));
    f.store(route(QStringLiteral("COMPLETADO"), {onCompleted.id}));
    f.store(route(QStringLiteral("CANCELADO"), {onCancelled.id}));
    // Still a live pending sheet at the first comparison, so its sale is missing there. It is kept
    // in a variable because its id is needed for the deletion.
    DeliveryRoute removed = f.store(route(QStringLiteral("PENDIENTE"), {onDeletedRoute.id}));

    // Newest first, by ages 1, 8, 9 and 29.9. The last one lies just inside the cut-off, while the
    // sale aged exactly 30 is out.
    const QList<qint64> expected{offered.id, onCompleted.id, onCancelled.id, olderOffered.id};
    QCOMPARE(idsOf(f.state().logistics().pendingSalesForRoutes()), expected);

    // Deleting the open route offers its sale again.
    f.state().logistics().deleteDeliveryRoute(removed.id);
    // The freed sale, aged 10, returns to its place by date between 9 and 29.9 and is not added at
    // the end.
    const QList<qint64> withFreed{offered.id, onCompleted.id, onCancelled.id, onDeletedRoute.id,
                                  olderOffered.id};
    QCOMPARE(idsOf(f.state().logistics().pendingSalesForRoutes()), withFreed);
}

void LogisticsRepositoryTest::onlySalesNotYetDeliveredAreOffered_data()
{
    QTest::addColumn<QString>("state"); // the sale's shippingStatus after its route; "" none
    QTest::addColumn<bool>("cashOnDelivery");
    QTest::addColumn<bool>("offered");
    QTest::newRow("delivered") << "ENTREGADO" << false << false;
    QTest::newRow("delivered and collected") << "Cobrado" << true << false;
    // Together with the row above, this shows that capitals make no difference for a collected
    // sale.
    QTest::newRow("collected, in capitals") << "COBRADO" << true << false;
    // The state contains the word ENTREGADO, so it has to be compared as a whole; a search within
    // the text would take this sale for delivered.
    QTest::newRow("not delivered") << "NO_ENTREGADO" << false << true;
    QTest::newRow("returned") << "DEVUELTO" << true << true;
    QTest::newRow("reopened") << "PENDIENTE" << false << true;
    QTest::newRow("never on a route") << "" << false << true;
}

void LogisticsRepositoryTest::onlySalesNotYetDeliveredAreOffered()
{
    QFETCH(QString, state);
    QFETCH(bool, cashOnDelivery);
    QFETCH(bool, offered);
    LogisticsFixture f;
    Sale sale = f.sale(1, 100);
    sale.isCashOnDelivery = cashOnDelivery;
    // An empty state stands for a sale that was never on a sheet, so neither the state nor a route
    // is written for it.
    if (!state.isEmpty()) {
        sale.shippingStatus = state;
        // A completed sheet does not hold its sales back, so the sale's own state is what decides
        // the result.
        f.store(route(QStringLiteral("COMPLETADO"), {sale.id}));
    }
    f.store(sale);
    QCOMPARE(idsOf(f.state().logistics().pendingSalesForRoutes()),
             offered ? QList<qint64>{sale.id} : QList<qint64>{});
}

void LogisticsRepositoryTest::aSaleGoesOnOneOpenRouteSheet_data()
{
    QTest::addColumn<QString>("otherStatus");
    QTest::addColumn<bool>("otherDeleted");
    QTest::addColumn<bool>("stored");
    QTest::newRow("pending sheet") << "PENDIENTE" << false << false;
    QTest::newRow("running sheet") << "EN_CURSO" << false << false;
    QTest::newRow("completed sheet") << "COMPLETADO" << false << true;
    QTest::newRow("cancelled sheet") << "CANCELADO" << false << true;
    // The deletion flag outweighs the status: a pending sheet that was deleted no longer holds its
    // sales.
    QTest::newRow("deleted pending sheet") << "PENDIENTE" << true << true;
}

void LogisticsRepositoryTest::aSaleGoesOnOneOpenRouteSheet()
{
    QFETCH(QString, otherStatus);
    QFETCH(bool, otherDeleted);
    QFETCH(bool, stored);
    LogisticsFixture f;
    const Sale free = f.sale(1, 40);
    const Sale taken = f.sale(2, 60);
    f.store(route(otherStatus, {taken.id}, otherDeleted));
    // Only one of the two sales is taken, yet the whole sheet is refused; it is not stored with
    // just the free one.
    DeliveryRoute second = route(QStringLiteral("PENDIENTE"), {free.id, taken.id});
    // A different driver from the first sheet's, so the message can be seen to name the sheet that
    // already holds the sale and not the new one.
    second.driverName = QStringLiteral("Ana");
    // Read after the setup, so that an equal count at the end proves that the refused call changed
    // no row at all, not merely that no sheet was added.
    const qint64 before = f.shell().totalChanges();
    f.sync().take();
    const Outcome outcome = f.state().logistics().addDeliveryRoute(second);
    QCOMPARE(outcome.succeeded, stored);
    QCOMPARE(deliveryRouteCollection(f.db()).count(), stored ? 2 : 1);
    // The remaining checks are about the refusal, and an accepted sheet has none.
    if (stored)
        return;
    QCOMPARE(outcome.message,
             QStringLiteral("La venta #%1 ya está en la planilla de Rubén del 09/06/2026.")
                 .arg(taken.id));
    QCOMPARE(f.shell().totalChanges(), before);
    QVERIFY(f.sync().take().isEmpty());
}

void LogisticsRepositoryTest::reopeningARouteKeepsASaleOnOneOpenSheet()
{
    LogisticsFixture f;
    const Sale sale = f.sale(1, 40);
    // A cancelled sheet does not hold its sale, so the second one below can take it. That makes
    // reopening the first a second way of ending up with two open sheets for one sale.
    const DeliveryRoute cancelled = f.store(route(QStringLiteral("CANCELADO"), {sale.id}));
    DeliveryRoute again = route(QStringLiteral("PENDIENTE"), {sale.id});
    again.driverName = QStringLiteral("Ana");
    // The call also fills in the id of the sheet it is given, which is used further down to
    // complete it.
    QVERIFY(f.state().logistics().addDeliveryRoute(again).succeeded);
    const RouteStatusChange reopened = setRouteStatus(f.db(), cancelled.id,
                                                      QStringLiteral("PENDIENTE"));
    // A refused change gives no route and puts the reason in `refusal`; an accepted one gives the
    // route. Callers can tell them apart by testing `route`.
    QVERIFY(!reopened.route);
    QCOMPARE(
        reopened.refusal,
        QStringLiteral("La venta #%1 ya está en la planilla de Ana del 09/06/2026.").arg(sale.id));
    // The refusal comes before any write, so the sheet keeps its status.
    QCOMPARE(deliveryRouteCollection(f.db()).get(cancelled.id)->status,
             QStringLiteral("CANCELADO"));
    // Once the other sheet is done, the cancelled one may run again.
    QVERIFY(setRouteStatus(f.db(), again.id, QStringLiteral("COMPLETADO")).route);
    QVERIFY(setRouteStatus(f.db(), cancelled.id, QStringLiteral("EN_CURSO")).route);
}

void LogisticsRepositoryTest::dispatchListHoldsLiveCarrierSalesNewestFirst()
{
    LogisticsFixture f;
    f.sale(1, 10);
    const Sale older = f.sale(3, 10, QStringLiteral("Andreani"));
    // An empty carrier text counts as set here too, the same rule by which the pending list leaves
    // such a sale out. A sale therefore does not fall into both lists.
    const Sale newer = f.sale(2, 10, QString());
    Sale gone = f.sale(1, 10, QStringLiteral("Manual"));
    gone.isDeleted = true;
    f.store(gone);
    const QList<Sale> listed = f.state().logistics().listDispatchedSales();
    // Ages 2 and 3, newest first. The sale without a carrier and the deleted one are left out.
    QCOMPARE(idsOf(listed), (QList<qint64>{newer.id, older.id}));
    QCOMPARE(listed.last().shippingProvider, std::optional<QString>(QStringLiteral("Andreani")));
    QCOMPARE(listed.last().clientName, std::optional<QString>(QStringLiteral("Cliente")));
}

void LogisticsRepositoryTest::dispatchSaveCopiesOnlyItsFieldsOntoTheStoredSale()
{
    LogisticsFixture f;
    Sale sale = f.sale(1, 120, QStringLiteral("Andreani"));
    sale.isCashOnDelivery = true;
    sale.deliveryReminderDate = DateTime::fromLocal(2026, 6, 11, 9, 0);
    // Set to true so that the false found at the end can only come from the save.
    sale.isSynced = true;
    f.store(sale);
    // This copy grows stale on purpose: the stored sale changes below, and the copy is then edited
    // and saved.
    Sale edited = f.state().logistics().listDispatchedSales().first();

    // Invoiced, given a line and its reminder dismissed after the list was read.
    Sale invoiced = *saleCollection(f.db()).get(sale.id);
    invoiced.isFiscal = true;
    invoiced.cae = QStringLiteral("75123456789012");
    invoiced.invoiceNumber = 42;
    SaleItem line = initSaleItem();
    line.productName = QStringLiteral("Yerba");
    invoiced.items = {line};
    invoiced.deliveryReminderDate.reset();
    f.store(invoiced);

    // These four fields are what a dispatch edit may change; the save has to carry them over and
    // nothing else from the copy.
    edited.shippingProvider = QStringLiteral("Correo Argentino");
    edited.shippingStatus = QStringLiteral("Cobrado");
    edited.trackingNumber = QStringLiteral("CA123");
    edited.paymentMethod = QStringLiteral("Transferencia");
    f.sync().take();
    QVERIFY(f.state().logistics().saveExternalDispatch(edited).succeeded);
    QVERIFY(SyncRequests::instance().isPending());
    QCOMPARE(f.sync().take(), QStringList{QStringLiteral("envío externo")});

    const Sale stored = *saleCollection(f.db()).get(sale.id);
    QCOMPARE(stored.shippingProvider, edited.shippingProvider);
    QCOMPARE(stored.shippingStatus, edited.shippingStatus);
    QCOMPARE(stored.trackingNumber, edited.trackingNumber);
    QCOMPARE(stored.paymentMethod, QStringLiteral("Transferencia"));
    // The copy has no invoice data and no lines. Had it been written whole, the invoice made in
    // the meantime would be lost.
    QCOMPARE(stored.cae, invoiced.cae);
    QCOMPARE(stored.invoiceNumber, invoiced.invoiceNumber);
    QVERIFY(stored.isFiscal);
    QCOMPARE(stored.items.size(), 1);
    QCOMPARE(stored.items.first().productName, line.productName);
    // The copy still carries the reminder of 11 June, so an empty value shows that a dismissed
    // reminder does not come back.
    QVERIFY(!stored.deliveryReminderDate);
    // The save marks the sale as changed since the last sync and stamps it with the fixture's
    // clock, which gives the same time on both readings and so allows an exact comparison.
    QVERIFY(!stored.isSynced);
    QCOMPARE(stored.lastUpdated, f.clock().now());
}

void LogisticsRepositoryTest::stopSaveCopiesStateAndNote()
{
    LogisticsFixture f;
    Sale sale = f.sale(1, 80);
    sale.deliveryReminderDate = DateTime::fromLocal(2026, 6, 11, 9, 0);
    f.store(sale);
    const DeliveryRoute sheet = f.store(route(QStringLiteral("EN_CURSO"), {sale.id}));
    f.sync().take();
    // The stop is saved under both ids, the sheet's and the sale's. The edit names just the state
    // and the note.
    const StopSaved saved =
        f.state().logistics().saveRouteStop(sheet.id, sale.id,
                                            {.shippingStatus = QStringLiteral("ENTREGADO"),
                                             .deliveryNote = QStringLiteral("Dejado en portería")});
    QVERIFY(saved.outcome.succeeded);
    QCOMPARE(f.sync().take(), QStringList{QStringLiteral("envío de venta")});
    const Sale stored = *saleCollection(f.db()).get(sale.id);
    QCOMPARE(stored.shippingStatus, QStringLiteral("ENTREGADO"));
    QCOMPARE(stored.deliveryNote, QStringLiteral("Dejado en portería"));
    // The payment method and the reminder were not part of the edit and must stay as they were.
    QCOMPARE(stored.paymentMethod, QStringLiteral("Efectivo"));
    QCOMPARE(stored.deliveryReminderDate, sale.deliveryReminderDate);
    // The result hands back the saved stop and its sheet, so a caller can refresh from it without
    // another read.
    QCOMPARE(saved.stop->shippingStatus, stored.shippingStatus);
    QCOMPARE(saved.route->id, sheet.id);
}

void LogisticsRepositoryTest::writesOfAGoneSaleAreRefused()
{
    LogisticsFixture f;
    Sale ghost = initSale();
    ghost.id = 999;
    ghost.date = f.clock().now();
    ghost.total = 10;
    ghost.shippingProvider = QStringLiteral("Andreani");
    // The sheet lists the missing sale, so the stop is refused because the sale is gone and not
    // because it is not on the sheet.
    const DeliveryRoute sheet = f.store(route(QStringLiteral("EN_CURSO"), {ghost.id}));
    f.sync().take();
    // Both ways of writing a sale give the same refusal. The two calls have already run when the
    // first outcome is checked.
    for (const Outcome &outcome :
         {f.state().logistics().saveExternalDispatch(ghost),
          f.state().logistics().saveRouteStop(sheet.id, ghost.id, {}).outcome}) {
        QVERIFY(!outcome.succeeded);
        QCOMPARE(outcome.message, kSaleGoneRefusal);
    }
    QVERIFY(!SyncRequests::instance().isPending());
    QVERIFY(f.sync().take().isEmpty());
    // A save must not bring back a missing sale by inserting it.
    QCOMPARE(saleCollection(f.db()).count(), 0);
}

void LogisticsRepositoryTest::routesKeepOrGetASyncIdAndAreDeletedByFlag()
{
    LogisticsFixture f;
    DeliveryRoute kept = route(QStringLiteral("PENDIENTE"), {});
    kept.syncId = QStringLiteral("ruta-1");
    DeliveryRoute fresh = route(QStringLiteral("PENDIENTE"), {});
    // An empty id counts as none: this sheet must be given a new one, while the other keeps
    // "ruta-1".
    fresh.syncId = QString();
    fresh.driverId = 5;
    // Both calls insert here and fill in the new row's id, and their two equal requests are merged
    // into one entry.
    f.state().logistics().saveDeliveryRoute(kept);
    f.state().logistics().addDeliveryRoute(fresh);
    QCOMPARE(f.sync().take(), QStringList{QStringLiteral("ruta de entrega")});
    QCOMPARE(deliveryRouteCollection(f.db()).get(kept.id)->syncId,
             std::optional<QString>(QStringLiteral("ruta-1")));
    const std::optional<QString> given = deliveryRouteCollection(f.db()).get(fresh.id)->syncId;
    QVERIFY(given && given->size() == 36);

    f.state().logistics().deleteDeliveryRoute(fresh.id);
    QCOMPARE(f.sync().take(), QStringList{QStringLiteral("ruta eliminada")});
    // The row is still there after the deletion. It is flagged and marked as not synced, so that
    // the deletion itself counts as a change still to be sent.
    const DeliveryRoute deleted = *deliveryRouteCollection(f.db()).get(fresh.id);
    QVERIFY(deleted.isDeleted);
    QVERIFY(!deleted.isSynced);
    QCOMPARE(f.state().logistics().listDeliveryRoutes().size(), 1);
    // A driver's routes keep the deleted one.
    QCOMPARE(f.state().drivers().listDriverRoutes(5).size(), 1);

    const qint64 before = f.shell().totalChanges();
    // An unknown id changes no row and raises no error, but the sync is requested all the same.
    f.state().logistics().deleteDeliveryRoute(4242);
    QCOMPARE(f.shell().totalChanges(), before);
    QCOMPARE(f.sync().take(), QStringList{QStringLiteral("ruta eliminada")});
}

void LogisticsRepositoryTest::driverPaymentBooksPaymentExpenseAndBalanceTogether()
{
    LogisticsFixture f;
    LogisticsProvider driver = initLogisticsProvider();
    driver.name = QStringLiteral("Rubén");
    driver.type = QStringLiteral("Chofer Interno");
    driver.balance = 1000;
    driver.syncId = QString();
    // Saving fills in both the row's id and, as the one given was empty, a sync id in the caller's
    // object.
    QVERIFY(f.state().drivers().saveDriver(driver).succeeded);
    QCOMPARE(f.sync().take(), QStringList{QStringLiteral("transportista")});
    QVERIFY(driver.syncId && !driver.syncId->isEmpty());

    QVERIFY(f.state()
                .drivers()
                .registerDriverPayment(driver.id, QStringLiteral(" Semana 23 "), 1500)
                .succeeded);
    QCOMPARE(f.sync().take(), QStringList{QStringLiteral("pago de logística")});
    const QList<LogisticsPayment> payments = f.state().drivers().listDriverPayments(driver.id);
    QCOMPARE(payments.size(), 1);
    QCOMPARE(payments.first().amount, 1500.0);
    // The description is stored as typed, with its outer spaces.
    QCOMPARE(payments.first().description, std::optional<QString>(QStringLiteral(" Semana 23 ")));
    QCOMPARE(payments.first().paymentMethod, QStringLiteral("Efectivo"));
    QVERIFY(payments.first().syncId && !payments.first().syncId->isEmpty());
    // 1000 - 1500 = -500: the payment is taken off the balance, which may go below zero.
    QCOMPARE(f.state().drivers().findDriver(driver.id)->balance, -500.0);
    const QList<OperatingExpense> expenses = operatingExpenseCollection(f.db()).query().all();
    QCOMPARE(expenses.size(), 1);
    // Two spaces follow the dash, one from the separator and one from the untrimmed description.
    QCOMPARE(expenses.first().description, QStringLiteral("Pago Logística: Rubén -  Semana 23 "));
    QCOMPARE(expenses.first().category, QStringLiteral("Logística"));
    QVERIFY(expenses.first().paidFromCashRegister);

    // An unknown driver: nothing written, no sync.
    const qint64 before = f.shell().totalChanges();
    QVERIFY(!f.state().drivers().registerDriverPayment(777, QStringLiteral("x"), 10).succeeded);
    QCOMPARE(f.shell().totalChanges(), before);
    QVERIFY(f.sync().take().isEmpty());
}

void LogisticsRepositoryTest::failedDriverPaymentLeavesEverythingAsItWas()
{
    LogisticsFixture f;
    LogisticsProvider driver = initLogisticsProvider();
    driver.name = QStringLiteral("Rubén");
    driver.type = QStringLiteral("Moto");
    driver.balance = 300;
    driver = f.store(driver);
    // The expense, written last, fails inside the transaction.
    f.db().exec(
        QStringLiteral("CREATE TRIGGER refuse_expense BEFORE INSERT ON \"OperatingExpense\" "
                       "BEGIN SELECT RAISE(ABORT, 'gasto rechazado'); END"));
    f.sync().take();
    // A database error leaves the call as an exception. The failed `Outcome` is for refusals, such
    // as an unknown driver.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, f.state().drivers().registerDriverPayment(
                                                driver.id, QStringLiteral("x"), 100));
    // The sync is requested only once the transaction has gone through, so a failed payment asks
    // for none.
    QVERIFY(!SyncRequests::instance().isPending());
    QVERIFY(f.sync().take().isEmpty());
    // The payment and the new balance were written before the expense failed, and the rollback
    // must undo both: no payment row, and a balance of 300 instead of 200.
    QCOMPARE(logisticsPaymentCollection(f.db()).count(), 0);
    QCOMPARE(operatingExpenseCollection(f.db()).count(), 0);
    QCOMPARE(f.state().drivers().findDriver(driver.id)->balance, 300.0);
}

void LogisticsRepositoryTest::driverWritesNeedTheManageKey()
{
    // The "Chofer" role's keys.
    LogisticsFixture f({QStringLiteral("shipping.view"), QStringLiteral("logistics.view")});
    LogisticsProvider driver = initLogisticsProvider();
    driver.name = QStringLiteral("Rubén");
    driver.type = QStringLiteral("Moto");
    // The fixture stores the driver directly, without the permission check. The payment below thus
    // names an existing driver and can only be refused for the missing key.
    const LogisticsProvider stored = f.store(driver);
    const qint64 before = f.shell().totalChanges();
    for (const Outcome &outcome :
         {f.state().drivers().saveDriver(driver),
          f.state().drivers().registerDriverPayment(stored.id, QStringLiteral("x"), 50)}) {
        QVERIFY(!outcome.succeeded);
        QCOMPARE(outcome.message, kDriverPermissionRefusal);
    }
    // The key is checked before anything is written, so neither call changes a row or requests a
    // sync.
    QCOMPARE(f.shell().totalChanges(), before);
    QVERIFY(f.sync().take().isEmpty());
}

void LogisticsRepositoryTest::driverListsAndSalesByIds()
{
    LogisticsFixture f;
    for (const QString &name :
         {QStringLiteral("Ana"), QStringLiteral("Beto"), QStringLiteral("Ciro")}) {
        LogisticsProvider d = initLogisticsProvider();
        d.name = name;
        d.type = QStringLiteral("Moto");
        // Only Beto is flagged as deleted, so the list must skip a row in the middle.
        d.isDeleted = name == QStringLiteral("Beto");
        f.store(d);
    }
    const QList<LogisticsProvider> drivers = f.state().drivers().listDrivers();
    QCOMPARE(drivers.size(), 2);
    QCOMPARE(drivers.first().name, QStringLiteral("Ana"));
    QCOMPARE(drivers.last().name, QStringLiteral("Ciro"));

    const Sale a = f.sale(1, 10);
    const Sale b = f.sale(2, 20);
    // The result follows the order of the ids asked for and drops the unknown 999. Sorted newest
    // first, `a` would come before `b`.
    QCOMPARE(idsOf(f.state().drivers().salesByIds({b.id, 999, a.id})), (QList<qint64>{b.id, a.id}));
}

// No widgets are used here, so a `QCoreApplication` without a display is enough. A test that
// creates a widget would need `QTEST_MAIN` instead.
QTEST_GUILESS_MAIN(LogisticsRepositoryTest)
#include "tst_logistics_repository.moc"
