// The external dispatches tab and "Actualizar Despacho" over a real profile database.

#include "LogisticsFixture.h"

#include "support/FakeHttpServer.h"

#include "app/InstallationSettings.h"

#include "logistics/screens/dispatches/DispatchEditDialog.h"
#include "logistics/screens/dispatches/DispatchListModel.h"
#include "logistics/screens/dispatches/ExternalDispatchesTab.h"
#include "treasury/cash/CashSessionService.h"

#include "data/CashRegisterQueries.h"
#include "data/SaleQueries.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Texts come back in the order the box shows them, so comparing two lists checks the order and any
// repeats along with the names.
QStringList items(QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

// A dialog over the dispatch as the list read it.
struct DialogDriver
{
    // The id must belong to a sale that the dispatch list returns, that is a live one with a
    // carrier; otherwise `dialog` stays null and `show()` has no object. The dialog gets the sale
    // as it was at this moment, so whatever a test writes to the database afterwards is a change
    // made behind an open dialog.
    explicit DialogDriver(LogisticsFixture &f, qint64 saleId)
    {
        for (const Sale &sale : f.state().logistics().listDispatchedSales())
            if (sale.id == saleId)
                dialog = std::make_unique<DispatchEditDialog>(sale);
        dialog->show();
    }
    // The name must match a combo box exactly: `findChild` answers null for any other, and the
    // callers use the result unchecked.
    QComboBox *box(const char *name) { return dialog->findChild<QComboBox *>(QLatin1String(name)); }
    // `isVisibleTo` asks whether the box itself is hidden inside the dialog, so the answer does
    // not depend on the dialog being on screen.
    bool collectionShown() { return box("dispatchCollection")->isVisibleTo(dialog.get()); }
    // Saving goes through the real button, so the dialog's own reading of its fields runs too. The
    // click is delivered before this returns, and the result, the error and the stored row can be
    // checked right away.
    void save()
    {
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("saveDispatch")),
                          Qt::LeftButton);
    }
    // A hidden label gives an empty text even if it still holds words, so only an error the user
    // can see counts as one.
    QString error()
    {
        QLabel *label = dialog->findChild<QLabel *>(QStringLiteral("dispatchError"));
        return label->isVisibleTo(dialog.get()) ? label->text() : QString();
    }
    // Owned here and destroyed with the driver. The tests put a driver in its own block when the
    // next one has to open on freshly read data.
    std::unique_ptr<DispatchEditDialog> dialog;
};

} // namespace

// Each test builds its own `LogisticsFixture`, so sales, sync requests and triggers do not carry
// over from one to the next.
class ExternalDispatchesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cardsShowTheDispatch();
    void tabShowsEmptyAndFailedLists();
    void carrierNamesOffered_data();
    void carrierNamesOffered();
    void collectionMethodOnlyForACollectedCashOnDeliverySale();
    void foreignStateIsKeptAndTrackingTrimmed();
    void failedSaveIsShownAndTheDialogStays();
    void collectedSaleEntersTheShiftUnderItsMethod();
    void cardOpensTheDialogAndTheListReloads();
};

void ExternalDispatchesTest::cardsShowTheDispatch()
{
    LogisticsFixture f;
    Sale cod = f.sale(1, 100, QStringLiteral("Andreani"));
    cod.isCashOnDelivery = true;
    cod.trackingNumber = QStringLiteral("AN-77");
    // Fixed dates make the card text exact, and 08:05 shows that hours and days are padded with a
    // zero. This date is also later than the other sale's 8 June, which puts this sale in row 0.
    cod.date = DateTime::fromLocal(2026, 6, 9, 8, 5);
    f.store(cod);
    Sale anonymous = f.sale(2, 50, QStringLiteral("Correo Argentino"));
    anonymous.clientName.reset();
    anonymous.date = DateTime::fromLocal(2026, 6, 8, 17, 30);
    f.store(anonymous);
    ExternalDispatchesTab tab(f.state());
    tab.show();
    const DispatchListModel *model = tab.model();
    QCOMPARE(model->rowCount(), 2);
    // Reads the model anew on each call, so the same helper sees the row again after the list has
    // been reloaded in the colour loop.
    const auto text = [model](int row, int role) { return model->index(row).data(role); };
    QCOMPARE(text(0, Qt::DisplayRole).toString(), QStringLiteral("Andreani - Cliente"));
    QCOMPARE(text(0, DispatchListModel::FirstLineRole).toString(),
             QStringLiteral("Venta #%1 | 09/06/2026 08:05").arg(cod.id));
    QCOMPARE(text(0, DispatchListModel::SecondLineRole).toString(),
             QStringLiteral("Tracking: AN-77 | Estado: Pendiente"));
    QVERIFY(text(0, DispatchListModel::CashOnDeliveryRole).toBool());
    // A sale without a client name is shown under a fixed text instead of leaving the title half
    // empty.
    QCOMPARE(text(1, Qt::DisplayRole).toString(),
             QStringLiteral("Correo Argentino - Consumidor Final"));
    // The two "Pendiente" have different sources: the first stands in for the missing tracking
    // number, the second is the sale's state.
    QCOMPARE(text(1, DispatchListModel::SecondLineRole).toString(),
             QStringLiteral("Tracking: Pendiente | Estado: Pendiente"));
    QVERIFY(!text(1, DispatchListModel::CashOnDeliveryRole).toBool());
    // Colours of the states: orange for Pendiente, Cobrado and anything else.
    const QList<std::pair<QString, QColor>> colours = {
        {QStringLiteral("Cancelado"), QColor(0xE53935)},
        {QStringLiteral("Entregado"), QColor(0x43A047)},
        {QStringLiteral("Enviado"), QColor(0x1E88E5)},
        {QStringLiteral("Cobrado"), QColor(0xFB8C00)},
        {QStringLiteral("ENTREGADO"), QColor(0xFB8C00)},
    };
    // "Entregado" gives green while "ENTREGADO" falls through to orange, so the state is matched
    // with its exact capitals.
    for (const auto &colour : colours) {
        // Starting from the stored row keeps the date, so the changed sale stays in row 0, where
        // the colour is read.
        Sale changed = *saleCollection(f.db()).get(cod.id);
        changed.shippingStatus = colour.first;
        f.store(changed);
        // Nothing waits between this call and the check below, so the holder must reload and the
        // model must take the new list before `invalidate()` returns.
        f.state().dispatchedSales().invalidate();
        QCOMPARE(text(0, DispatchListModel::StateColorRole).value<QColor>(), colour.second);
    }
}

void ExternalDispatchesTest::tabShowsEmptyAndFailedLists()
{
    LogisticsFixture f;
    // This sale has no carrier: the table is not empty, yet the tab must say that there are no
    // external dispatches.
    f.sale(1, 100);
    ExternalDispatchesTab tab(f.state());
    tab.show();
    QLabel *message = tab.findChild<QLabel *>(QStringLiteral("dispatchesMessage"));
    QVERIFY(message->isVisible());
    QCOMPARE(message->text(), QStringLiteral("No hay despachos externos."));
    // With the table renamed the next read fails with a genuine database error. The name is put
    // back at the end of the test.
    f.db().exec(QStringLiteral("ALTER TABLE \"Sale\" RENAME TO \"SaleAside\""));
    f.state().dispatchedSales().invalidate();
    QVERIFY(message->isVisible());
    QVERIFY2(message->text().startsWith(QStringLiteral("Error: ")), qPrintable(message->text()));
    f.db().exec(QStringLiteral("ALTER TABLE \"SaleAside\" RENAME TO \"Sale\""));
}

void ExternalDispatchesTest::carrierNamesOffered_data()
{
    QTest::addColumn<QByteArray>("providers"); // empty: the list is not loaded yet
    QTest::addColumn<QString>("saleCarrier");
    QTest::addColumn<QStringList>("names");

    const QStringList fallback{"Correo Argentino", "Andreani", "Manual"};
    QTest::newRow("list not loaded yet") << QByteArray() << "Andreani" << fallback;
    // "[]" is an answer that holds no carriers, unlike the empty bytes of the row above, for which
    // no request is made. Both start from the three fixed names; OCA is not one of them, so it
    // goes last.
    QTest::newRow("no carrier on the cloud, the sale's own appended")
        << QByteArray("[]") << "OCA"
        << QStringList{"Correo Argentino", "Andreani", "Manual", "OCA"};
    // The cloud gives Moto Propia and Andreani. Of the fixed names, Correo Argentino and Manual
    // follow, and Andreani is skipped as already there. The sale's own carrier is Andreani as
    // well, so nothing more is appended.
    QTest::newRow("cloud names first, paused too, Andreani once") << QByteArray(
        R"([{"id":1,"display_name":"Moto Propia","is_active":0},{"id":2,"display_name":"Andreani","is_active":1}])")
                                                                  << "Andreani"
                                                                  << QStringList{"Moto Propia",
                                                                                 "Andreani",
                                                                                 "Correo Argentino",
                                                                                 "Manual"};
}

void ExternalDispatchesTest::carrierNamesOffered()
{
    QFETCH(QByteArray, providers);
    QFETCH(QString, saleCarrier);
    QFETCH(QStringList, names);
    LogisticsFixture f;
    FakeHttpServer cloud;
    InstallationSettings settings;
    settings.cloudApiBaseUrl = cloud.url().toString();
    // Both instances are plain pointers to locals of this test. They are set back to null at the
    // end, before the objects they point to are destroyed.
    InstallationSettings::setInstance(&settings);
    CarriersState carriers;
    CarriersState::setInstance(&carriers);
    if (!providers.isEmpty()) {
        ScriptedAnswer answer =
            ScriptedAnswer::withStatus(200, R"({"success":true,"providers":)" + providers + "}");
        answer.contentType = QByteArrayLiteral("application/json");
        // The answer is queued before the holder is told to reload, so it is ready when the
        // request arrives.
        cloud.enqueue(answer);
        carriers.invalidate();
        // The answer comes through the event loop, so the test has to wait for it. An empty
        // provider list must count as held too, or the "[]" row would time out here.
        QTRY_VERIFY(carriers.held());
    }
    const Sale sale = f.sale(1, 10, saleCarrier);
    {
        DialogDriver d(f, sale.id);
        QCOMPARE(items(d.box("dispatchCarrier")), names);
        QCOMPARE(d.box("dispatchCarrier")->currentText(), saleCarrier);
    }
    // The dialog reads what the holder has, without asking the cloud.
    QCOMPARE(cloud.requests().size(), providers.isEmpty() ? 0 : 1);
    CarriersState::setInstance(nullptr);
    InstallationSettings::setInstance(nullptr);
}

void ExternalDispatchesTest::collectionMethodOnlyForACollectedCashOnDeliverySale()
{
    LogisticsFixture f;
    Sale cod = f.sale(1, 100, QStringLiteral("Andreani"));
    cod.isCashOnDelivery = true;
    f.store(cod);
    const Sale plain = f.sale(1, 100, QStringLiteral("Andreani"));

    {
        // The sale is cash on delivery but still pending, so the first of the two conditions alone
        // does not show the collection box.
        DialogDriver d(f, cod.id);
        QVERIFY(!d.collectionShown());
        d.box("dispatchState")->setCurrentText(QStringLiteral("Cobrado"));
        QVERIFY(d.collectionShown());
        QCOMPARE(d.box("dispatchCollection")->currentText(), QStringLiteral("Efectivo"));
        d.box("dispatchCollection")->setCurrentText(QStringLiteral("Transferencia"));
        // Another state hides it, and the method chosen before is not stored.
        d.box("dispatchState")->setCurrentText(QStringLiteral("Entregado"));
        QVERIFY(!d.collectionShown());
        d.save();
        // A successful save closes the dialog as accepted.
        QCOMPARE(d.dialog->result(), int(QDialog::Accepted));
    }
    // "Transferencia" was picked while the box was visible, but the state saved was "Entregado",
    // so the sale keeps its earlier method.
    QCOMPARE(saleCollection(f.db()).get(cod.id)->paymentMethod, QStringLiteral("Efectivo"));
    QCOMPARE(saleCollection(f.db()).get(cod.id)->shippingStatus,
             std::optional<QString>(QStringLiteral("Entregado")));
    {
        DialogDriver d(f, cod.id);
        d.box("dispatchState")->setCurrentText(QStringLiteral("Cobrado"));
        d.box("dispatchCollection")->setCurrentText(QStringLiteral("Transferencia"));
        d.save();
    }
    QCOMPARE(saleCollection(f.db()).get(cod.id)->paymentMethod, QStringLiteral("Transferencia"));
    {
        // On a new opening the box starts from the method stored with the sale, not from a fixed
        // default.
        DialogDriver d(f, cod.id);
        QCOMPARE(d.box("dispatchCollection")->currentText(), QStringLiteral("Transferencia"));
    }
    {
        // The other condition alone: the state is "Cobrado", but this sale is not cash on
        // delivery, so no method is asked for and the stored one stays.
        DialogDriver d(f, plain.id);
        d.box("dispatchState")->setCurrentText(QStringLiteral("Cobrado"));
        QVERIFY(!d.collectionShown());
        d.save();
    }
    QCOMPARE(saleCollection(f.db()).get(plain.id)->paymentMethod, QStringLiteral("Efectivo"));
    // Three saves leave a single entry, as equal reasons are not repeated. The fixture's own
    // stores add none.
    QCOMPARE(f.sync().take(), QStringList{QStringLiteral("envío externo")});
}

void ExternalDispatchesTest::foreignStateIsKeptAndTrackingTrimmed()
{
    LogisticsFixture f;
    Sale sale = f.sale(1, 100, QStringLiteral("Mercado Envíos"));
    sale.shippingStatus = QStringLiteral("ENTREGADO");
    sale.trackingNumber = QStringLiteral("ML-1");
    f.store(sale);
    {
        DialogDriver d(f, sale.id);
        // A state outside the five known ones is put first and selected. Without that entry the
        // box would show some other state, and saving only a tracking number would overwrite the
        // sale's.
        QCOMPARE(items(d.box("dispatchState")), (QStringList{"ENTREGADO", "Pendiente", "Enviado",
                                                             "Entregado", "Cancelado", "Cobrado"}));
        QCOMPARE(d.box("dispatchState")->currentText(), QStringLiteral("ENTREGADO"));
        QCOMPARE(d.box("dispatchCarrier")->currentText(), QStringLiteral("Mercado Envíos"));
        d.dialog->findChild<QLineEdit *>(QStringLiteral("dispatchTracking"))
            ->setText(QStringLiteral("   "));
        d.save();
    }
    const Sale stored = *saleCollection(f.db()).get(sale.id);
    QCOMPARE(stored.shippingStatus, std::optional<QString>(QStringLiteral("ENTREGADO")));
    // Three spaces are trimmed to nothing and stored as no value, which is also what the list
    // reads back.
    QVERIFY(!stored.trackingNumber);
    QCOMPARE(f.state().logistics().listDispatchedSales().first().trackingNumber, std::nullopt);
    {
        DialogDriver d(f, sale.id);
        d.dialog->findChild<QLineEdit *>(QStringLiteral("dispatchTracking"))
            ->setText(QStringLiteral("  CA-9 "));
        d.save();
    }
    QCOMPARE(saleCollection(f.db()).get(sale.id)->trackingNumber,
             std::optional<QString>(QStringLiteral("CA-9")));
}

void ExternalDispatchesTest::failedSaveIsShownAndTheDialogStays()
{
    LogisticsFixture f;
    const Sale gone = f.sale(1, 100, QStringLiteral("Andreani"));
    const Sale refused = f.sale(1, 100, QStringLiteral("Andreani"));
    // Both dialogs open while their sales can still be listed; the removal and the trigger come
    // afterwards.
    DialogDriver first(f, gone.id);
    DialogDriver second(f, refused.id);
    f.db().write([&](WriteTxn &txn) { saleCollection(f.db()).remove(txn, gone.id); });
    first.save();
    QCOMPARE(first.error(),
             QStringLiteral("No se pudo guardar el despacho: La venta ya no existe."));
    QVERIFY(first.dialog->isVisible());

    // The trigger makes every later update of a sale fail with this text, a database error rather
    // than a refusal by the program's own check as in the first dialog.
    f.db().exec(QStringLiteral("CREATE TRIGGER refuse_sale BEFORE UPDATE ON \"Sale\" "
                               "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    second.box("dispatchState")->setCurrentText(QStringLiteral("Enviado"));
    second.save();
    QVERIFY2(second.error().startsWith(QStringLiteral("No se pudo guardar el despacho: ")),
             qPrintable(second.error()));
    QVERIFY(second.error().contains(QStringLiteral("disco lleno")));
    QVERIFY(second.dialog->isVisible());
    // The dialog still holds "Enviado", but the row keeps the state it had before the failed
    // update.
    QCOMPARE(saleCollection(f.db()).get(refused.id)->shippingStatus,
             std::optional<QString>(QStringLiteral("Pendiente")));
    QVERIFY(f.sync().take().isEmpty());
}

void ExternalDispatchesTest::collectedSaleEntersTheShiftUnderItsMethod()
{
    LogisticsFixture f;
    CashRegister session = initCashRegister();
    // Three hours are 10,800,000,000 microseconds, too many for 32 bits, hence the `LL` on the
    // first factor.
    session.openedAt = f.clock().now().addMicroseconds(-3LL * 3600 * 1000000);
    session.openedBy = QStringLiteral("Beto");
    session.initialAmount = 0;
    session.status = QStringLiteral("OPEN");
    f.store(session);
    // The small age places the sale after the opening of the shift; an older one would not belong
    // to it.
    Sale cod = f.sale(0.05, 500, QStringLiteral("Andreani"));
    cod.isCashOnDelivery = true;
    f.store(cod);
    CashSessionService cash(f.db(), f.shell().state());
    // Has to come after the session is stored, so that the service finds it open before it is
    // asked for totals.
    cash.checkCurrentStatus();
    // An uncollected cash on delivery sale counts neither under a method nor in the total,
    // although it was made during the shift.
    QCOMPARE(cash.getActiveSessionSales().amount(kShiftTransfer), 0.0);
    QCOMPARE(cash.getActiveSessionSales().amount(kShiftTotalSales), 0.0);

    DialogDriver d(f, cod.id);
    d.box("dispatchState")->setCurrentText(QStringLiteral("Cobrado"));
    d.box("dispatchCollection")->setCurrentText(QStringLiteral("Transferencia"));
    d.save();
    // The same service object is asked again, so the totals must follow the save without a new
    // status check. All 500 move to transfers and none to cash, the method the sale had before.
    const ShiftTotalsMap totals = cash.getActiveSessionSales();
    QCOMPARE(totals.amount(kShiftTransfer), 500.0);
    QCOMPARE(totals.amount(kShiftCash), 0.0);
    QCOMPARE(totals.amount(kShiftTotalSales), 500.0);
}

void ExternalDispatchesTest::cardOpensTheDialogAndTheListReloads()
{
    LogisticsFixture f;
    const Sale sale = f.sale(1, 100, QStringLiteral("Andreani"));
    ExternalDispatchesTab tab(f.state());
    tab.resize(700, 500);
    tab.show();
    // The click further down does not return until the modal dialog closes, so the steps inside
    // the dialog must be queued first. The timer fires once the dialog's event loop runs.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<DispatchEditDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->findChild<QComboBox *>(QStringLiteral("dispatchState"))
            ->setCurrentText(QStringLiteral("Enviado"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("saveDispatch")),
                          Qt::LeftButton);
    });
    QListView *list = tab.list();
    // Item views take mouse events on their viewport, and `visualRect` is in viewport coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(tab.model()->index(0)).center());
    // The test never invalidates the list itself: the new state is there because the save made it
    // reload.
    QCOMPARE(tab.model()->index(0).data(DispatchListModel::SecondLineRole).toString(),
             QStringLiteral("Tracking: Pendiente | Estado: Enviado"));
    QCOMPARE(saleCollection(f.db()).get(sale.id)->shippingStatus,
             std::optional<QString>(QStringLiteral("Enviado")));
}

// Widgets need a `QApplication`, which this macro creates. The `.moc` include is needed because
// the `Q_OBJECT` class is declared in a source file.
QTEST_MAIN(ExternalDispatchesTest)
#include "tst_external_dispatches.moc"
