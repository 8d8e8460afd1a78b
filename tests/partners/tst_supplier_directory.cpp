/*
 * Covers the supplier directory screen, its add and edit form, and the creation of suppliers from
 * the names found on products. Tests store records through a SupplierFixture, act on a screen
 * built over the same data, then check the model, the visible controls, the snack message and the
 * stored record. The geocoder, link opener, share sink and installation settings are replaced per
 * test through shared instances, so a replacement has to be in place before the screen acts and
 * stay alive while it is used. Helpers at the top read the card actions and tour anchors, and a
 * private helper answers modal dialogs from a timer.
 */
#include "SupplierFixture.h"

#include "support/FakeGeocoder.h"
#include "support/FixedClock.h"
#include "support/RecordingLinkOpener.h"
#include "support/WidgetDriver.h"

#include "app/InstallationSettings.h"
#include "partners/screens/CardListDelegate.h"
#include "partners/screens/suppliers/SupplierFormScreen.h"
#include "partners/screens/suppliers/SuppliersDirectoryScreen.h"
#include "partners/screens/suppliers/SuppliersModel.h"
#include "partners/suppliers/SupplierInventorySync.h"
#include "printing/ShareSink.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// A share sink whose save fails.
class FailingShareSink final : public ShareSink
{
public:
    // Registers itself as the shared sink, so a test just has to keep the object in scope.
    FailingShareSink() { ShareSink::setInstance(this); }
    // Unregisters, so that the shared pointer does not refer to a destroyed object in the next
    // test.
    ~FailingShareSink() override { ShareSink::setInstance(nullptr); }
    QCoro::Task<> share(PdfFile) override
    {
        throw std::runtime_error("disco lleno");
        // Not reached, but its presence makes this function a coroutine. The exception is
        // therefore kept in the task and rethrown to whoever awaits it, instead of escaping from
        // the call itself.
        co_return;
    }
};

// Reads the actions through the model role, in the order in which the card offers them.
QStringList actionKeys(const QAbstractItemModel &model, int row)
{
    QStringList keys;
    for (const CardAction &action :
         model.index(row, 0).data(cardrole::Actions).value<QList<CardAction>>())
        keys << action.key;
    return keys;
}

// The shown tour anchors laid over a control of that card, as "tour key=control".
QStringList anchorsOver(QListView *list, const QModelIndex &card)
{
    // Ties an anchor to a control by geometry: it must match exactly the rectangle that the
    // delegate gives for that control on this card. Anchors that match none are left out of the
    // result.
    QStringList found;
    for (QWidget *anchor : list->viewport()->findChildren<QWidget *>()) {
        const QString key = anchor->property("guideKey").toString();
        // Widgets without a guide key are not anchors, and hidden anchors belong to a tour step
        // that the current layout does not offer.
        if (key.isEmpty() || !anchor->isVisible())
            continue;
        for (const QString &control : actionKeys(*card.model(), card.row()))
            if (anchor->geometry()
                == CardListDelegate::actionRect(list->visualRect(card), card, control,
                                                list->font()))
                found << key + QLatin1Char('=') + control;
    }
    // Sorted because the order of child widgets says nothing about the tour; the expected lists
    // are alphabetical.
    found.sort();
    return found;
}

} // namespace

// The _data slots hold the table rows for the slots of the same name. The helper in the plain
// private section is not run as a test.
class TestSupplierDirectory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The suppliers are expected in the order they were stored. The query matches any part of the
    // name or document, so "7123" finds 30-71234567-8, and it ignores case, also for accented
    // letters.
    void searchByNameOrDocument_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("empty keeps all") << "" << QStringList{"Molinos Norte", "Acme", "Lácteos"};
        QTest::newRow("part of a CUIT") << "7123" << QStringList{"Molinos Norte"};
        // "Acme" does not contain the query; it is found through its PROV- document.
        QTest::newRow("made from the inventory") << "prov" << QStringList{"Acme"};
        QTest::newRow("capitals") << "LÁC" << QStringList{"Lácteos"};
        QTest::newRow("nothing") << "zzz" << QStringList{};
    }

    void searchByNameOrDocument()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, found);
        SupplierFixture f;
        f.storeSupplier(QStringLiteral("Molinos Norte"), 0, QStringLiteral("30-71234567-8"));
        f.storeSupplier(QStringLiteral("Acme"), 0, QStringLiteral("PROV-1700000000000-0"));
        f.storeSupplier(QStringLiteral("Lácteos"), 0, QStringLiteral("20-1"));
        // Built after the suppliers are stored, so they are there from the first load.
        SuppliersDirectoryScreen screen(f.suppliers());
        WidgetDriver(&screen).type(QStringLiteral("suppliersSearch"), query);
        QStringList names;
        for (const Supplier &s : screen.model()->shown())
            names << s.name;
        QCOMPARE(names, found);
    }

    void emptyDirectoryAndCards()
    {
        SupplierFixture f;
        {
            // Closed with its block, so the empty state is checked apart from the screen that has
            // a card.
            SuppliersDirectoryScreen screen(f.suppliers());
            QCOMPARE(
                screen.findChild<QLabel *>(QStringLiteral("suppliersMessage"))->text(),
                QStringLiteral(
                    "Aún no tenés proveedores cargados. Tocá el botón de sincronizar o + para agregar."));
        }
        Supplier s = f.storeSupplier(QStringLiteral("Molinos"), 1500.5, QStringLiteral("30-1"));
        // The first screen has already read the empty list, so it is invalidated to make the next
        // screen see the new supplier.
        f.suppliers().liveSuppliers().invalidate();
        SuppliersDirectoryScreen screen(f.suppliers());
        const QStringList lines = screen.model()->index(0).data(cardrole::Lines).toStringList();
        // A supplier without a phone shows "N/D", and the debt is written to two decimals.
        QCOMPARE(lines, (QStringList{QStringLiteral("CUIT: 30-1 | Tel: N/D"),
                                     QStringLiteral("Saldo Deudor: $1500.50")}));
        // No address has been stored, so the card must not offer the map.
        QVERIFY(!actionKeys(*screen.model(), 0).contains(QStringLiteral("mapa")));
    }

    // The rows sit on both sides of the layout limit: 900 x 550 is still wide, while 899 in width
    // or 549 in height is enough to fold the actions into a menu. The accountant loses buying,
    // editing and deleting.
    void layoutAndRightsChooseTheCardControls_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QStringList>("keys");
        // The tour's anchors over the first card: "tour key=control".
        QTest::addColumn<QStringList>("anchors");
        QTest::newRow("wide, manager")
            << "ADMIN" << QSize(900, 550)
            << QStringList{"mapa",    "pdf",       "pedido", "pagar",
                           "comprar", "historial", "editar", "eliminar"}
            << QStringList{"proveedores.compra=comprar", "proveedores.pedido=pedido"};
        QTest::newRow("wide, accountant")
            << "CONTADOR" << QSize(1200, 800)
            << QStringList{"mapa", "pdf", "pedido", "pagar", "historial"}
            << QStringList{"proveedores.pedido=pedido"};
        // With the actions folded, the order anchor moves onto the menu button and the purchase
        // anchor is not shown, even for a manager.
        QTest::newRow("narrow") << "ADMIN" << QSize(899, 800) << QStringList{"mapa", "menu"}
                                << QStringList{"proveedores.pedido=menu"};
        QTest::newRow("low") << "ADMIN" << QSize(1200, 549) << QStringList{"mapa", "menu"}
                             << QStringList{"proveedores.pedido=menu"};
    }

    void layoutAndRightsChooseTheCardControls()
    {
        QFETCH(QString, role);
        QFETCH(QSize, window);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, anchors);
        SupplierFixture f(role);
        Supplier s = f.storeSupplier(QStringLiteral("Molinos"));
        // The map action needs an address, so one is added and the same record is stored again.
        s.address = QStringLiteral("Belgrano 250");
        f.shell().profile().store(s);
        SuppliersDirectoryScreen screen(f.suppliers());
        // Sized before it is shown, so the cards are laid out for the tested window from the
        // start.
        screen.resize(window);
        screen.show();
        QCOMPARE(actionKeys(*screen.model(), 0), keys);
        auto *list = screen.findChild<QListView *>(QStringLiteral("suppliersList"));
        const QModelIndex first = screen.model()->index(0);
        // The anchors may be placed after this point, once pending layout events have run, so the
        // comparison is retried until it holds or times out.
        QTRY_COMPARE(anchorsOver(list, first), anchors);
        const bool manager = role == QLatin1String("ADMIN");
        // The add button exists for both roles and is merely hidden from the accountant. The bulk
        // delete and sync buttons below are not created for that role, so those checks look for
        // null.
        QCOMPARE(screen.findChild<QToolButton *>(QStringLiteral("suppliersAdd"))->isVisible(),
                 manager);
        QCOMPARE(screen.findChild<QToolButton *>(QStringLiteral("suppliersBulkDelete")) != nullptr,
                 manager);
        QCOMPARE(screen.findChild<QToolButton *>(QStringLiteral("suppliersSync")) != nullptr,
                 manager);
        // Selection leads to bulk deletion, so for an accountant the request has to be ignored
        // even when it is made directly.
        screen.startSelection(s.id);
        QCOMPARE(screen.isSelecting(), manager);
    }

    void selectionOfTheVisibleSuppliers()
    {
        SupplierFixture f;
        const Supplier a = f.storeSupplier(QStringLiteral("Acme"));
        const Supplier b = f.storeSupplier(QStringLiteral("Acme Sur"));
        const Supplier c = f.storeSupplier(QStringLiteral("Lácteos"));
        SuppliersDirectoryScreen screen(f.suppliers());
        // Starts with no supplier chosen: selection mode is on, but there is nothing to delete
        // yet.
        screen.startSelection(std::nullopt);
        auto *remove = screen.findChild<QToolButton *>(QStringLiteral("suppliersDeleteSelected"));
        QVERIFY(!remove->isEnabled());
        WidgetDriver(&screen).type(QStringLiteral("suppliersSearch"), QStringLiteral("acme"));
        screen.selectAllVisibleSuppliers();
        // Repeated on purpose: selecting everything visible twice must not toggle the selection
        // off again.
        screen.selectAllVisibleSuppliers();
        // "Lácteos" is filtered out by the search, so it must not be picked up by select all.
        QCOMPARE(screen.selectedIds(), (QSet<qint64>{a.id, b.id}));
        screen.toggleSupplierSelection(a.id);
        screen.toggleSupplierSelection(b.id);
        // Unticking the last supplier empties the selection without leaving the mode; the delete
        // button just goes back to disabled.
        QVERIFY(screen.isSelecting());
        // Looked up again rather than through the earlier pointer, so the check does not depend on
        // the same button object still being there.
        QVERIFY(!screen.findChild<QToolButton *>(QStringLiteral("suppliersDeleteSelected"))
                     ->isEnabled());
        Q_UNUSED(c);
    }

    void addressFieldSuggestsAndShowsTheMap()
    {
        SupplierFixture f;
        FakeGeocoder geocoder;
        // The reply is keyed by the exact query "Bel", which the field holds only after the third
        // letter has been typed.
        geocoder.places.insert(QStringLiteral("Bel"), {QStringLiteral("Belgrano 250, La Plata")});
        InstallationSettings installation;
        installation.geocoderSearchUrl = geocoder.searchUrl().toString();
        // The form finds the geocoder address through this shared pointer. It refers to a local
        // object, so it is reset below, once the form has gone.
        InstallationSettings::setInstance(&installation);
        RecordingLinkOpener opener;
        {
            SupplierFormScreen form(std::nullopt);
            form.show();
            WidgetDriver driver(&form);
            driver.click(QStringLiteral("verifyAddressInMaps"));
            QVERIFY(opener.opened().isEmpty()); // a blank address opens nothing
            driver.type(QStringLiteral("addressField"), QStringLiteral("Be"));
            QTest::qWait(100);
            // Two letters must not have caused a request 100 ms later.
            QVERIFY(geocoder.requests().isEmpty());
            driver.type(QStringLiteral("addressField"), QStringLiteral("l"));
            auto *list = driver.find<QListView>(QStringLiteral("addressSuggestions"));
            QTRY_VERIFY(list->isVisible());
            // One request in total, for the complete "Bel"; none was sent for the shorter text.
            QCOMPARE(geocoder.requests().size(), 1);
            // Clicks the middle of the first suggestion, in the viewport's coordinates, as a user
            // would; this fills in the full address.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(list->model()->index(0, 0)).center());
            // Adds two spaces after the chosen address. Neither the map query nor the stored
            // address may contain them.
            driver.type(QStringLiteral("addressField"), QStringLiteral("  "));
            driver.click(QStringLiteral("verifyAddressInMaps"));
            // A single entry, as the earlier click on the blank field added none. The comma and
            // spaces of the address have to be percent-encoded.
            QCOMPARE(
                opener.opened(),
                QList<QUrl>{QUrl(QStringLiteral(
                    "https://www.google.com/maps/search/?api=1&query=Belgrano%20250%2C%20La%20Plata"))});
            driver.type(QStringLiteral("supplierName"), QStringLiteral("Molinos"));
            driver.type(QStringLiteral("supplierDocument"), QStringLiteral("30-1"));
            QVERIFY(form.saveSupplierForm());
        }
        InstallationSettings::setInstance(nullptr);
        // Read back from the database, to check that the chosen suggestion was saved and not just
        // displayed.
        QCOMPARE(supplierCollection(f.db()).query().all().first().address,
                 std::optional<QString>(QStringLiteral("Belgrano 250, La Plata")));
    }

    void formRequiresNameAndDocument()
    {
        SupplierFixture f;
        SupplierFormScreen form(std::nullopt);
        // Needed for the isVisible() checks on the error labels, which would be false in a hidden
        // form.
        form.show();
        WidgetDriver driver(&form);
        driver.type(QStringLiteral("supplierDocument"), QStringLiteral("   "));
        QVERIFY(!form.saveSupplierForm());
        QVERIFY(driver.find<QLabel>(QStringLiteral("supplierNameError"))->isVisible());
        QCOMPARE(driver.find<QLabel>(QStringLiteral("supplierNameError"))->text(),
                 QStringLiteral("Campo obligatorio"));
        // Only spaces would store an empty document: blank too.
        QVERIFY(driver.find<QLabel>(QStringLiteral("supplierDocumentError"))->isVisible());
        // Typed after the three spaces already there. The document now counts as filled in, so its
        // error has to disappear although the missing name still blocks saving.
        driver.type(QStringLiteral("supplierDocument"), QStringLiteral("30-1"));
        QVERIFY(!form.saveSupplierForm());
        QVERIFY(!driver.find<QLabel>(QStringLiteral("supplierDocumentError"))->isVisible());
        // Two refused saves must not have left a partial record.
        QCOMPARE(supplierCollection(f.db()).count(), 0);
    }

    void formStoresTrimmedTexts()
    {
        SupplierFixture f;
        SupplierFormScreen form(std::nullopt);
        WidgetDriver driver(&form);
        driver.type(QStringLiteral("supplierName"), QStringLiteral(" Molinos Norte "));
        driver.type(QStringLiteral("supplierDocument"), QStringLiteral(" 30-7 "));
        driver.type(QStringLiteral("supplierPhone"), QStringLiteral(" 221 "));
        // Blank parsing notes are stored as no value, unlike the untouched email below, which is
        // stored as an empty string.
        driver.find<QPlainTextEdit>(QStringLiteral("supplierAiContext"))
            ->setPlainText(QStringLiteral("   "));
        QVERIFY(form.saveSupplierForm());
        const Supplier stored = supplierCollection(f.db()).query().all().first();
        QCOMPARE(stored.name, QStringLiteral("Molinos Norte"));
        QCOMPARE(stored.documentNumber, QStringLiteral("30-7"));
        QCOMPARE(stored.phone, std::optional<QString>(QStringLiteral("221")));
        QCOMPARE(stored.email, std::optional<QString>(QString()));
        QVERIFY(!stored.aiParsingContext);
        // A new supplier starts without debt.
        QCOMPARE(stored.balance, 0.0);
    }

    void editingKeepsBalanceAndSyncId()
    {
        SupplierFixture f;
        const Supplier s = f.storeSupplier(QStringLiteral("Molinos"), 420);
        Supplier shown = s;
        // Stands for a form opened before the balance changed. Saving must take the balance from
        // the stored record, or the debt of 420 would be overwritten with 0.
        shown.balance = 0; // an older copy than the stored balance
        SupplierFormScreen form(shown);
        WidgetDriver(&form).type(QStringLiteral("supplierEmail"),
                                 QStringLiteral("ventas@molinos.test"));
        QVERIFY(form.saveSupplierForm());
        const Supplier back = *f.supplier(s.id);
        QCOMPARE(back.balance, 420.0);
        // The sync id has to survive an edit, so the record is still the same one for
        // synchronization.
        QCOMPARE(back.syncId, s.syncId);
        QCOMPARE(back.email, std::optional<QString>(QStringLiteral("ventas@molinos.test")));
    }

    void duplicateDocumentKeepsTheFormOpen()
    {
        SupplierFixture f;
        Supplier gone = f.storeSupplier(QStringLiteral("Viejo"), 0, QStringLiteral("20-1"));
        // Deleting sets a flag and keeps the record, so its document number stays taken.
        gone.isDeleted = true;
        f.shell().profile().store(gone);
        SupplierFormScreen form(std::nullopt);
        form.show();
        WidgetDriver driver(&form);
        driver.type(QStringLiteral("supplierName"), QStringLiteral("Nuevo"));
        driver.type(QStringLiteral("supplierDocument"), QStringLiteral("20-1"));
        // The document clashes with the deleted supplier, so saving fails although the directory
        // has no live supplier with that number.
        QVERIFY(!form.saveSupplierForm());
        QCOMPARE(driver.snackText(), QStringLiteral("Error: CUIT/DNI ya existente o inválido."));
        QCOMPARE(driver.snackKind(), std::optional<SnackKind>(SnackKind::Error));
        // The form stays open with the typed name, so the number can be corrected without entering
        // the rest again.
        QVERIFY(form.isVisible());
        QCOMPARE(driver.input(QStringLiteral("supplierName"))->text(), QStringLiteral("Nuevo"));
    }

    void suppliersFromTheInventory()
    {
        SupplierFixture f;
        FixedClock clock(DateTime::fromLocal(2026, 3, 5, 12, 0));
        // Stores a product that uses its barcode as its name too; what matters here is the
        // supplier name.
        const auto product = [&](const QString &barcode, std::optional<QString> supplier) {
            return f.storeProduct(barcode, barcode, 0,
                                  [&](Product &p) { p.supplierName = supplier; });
        };
        // Six products should give two suppliers. "Acme" and " acme " are one name once trimmed
        // and compared without case, the blank and missing names are skipped, and "Molinos"
        // matches the "MOLINOS" stored below.
        const QList<Product> products{product(QStringLiteral("1"), QStringLiteral("Acme")),
                                      product(QStringLiteral("2"), QStringLiteral(" acme ")),
                                      product(QStringLiteral("3"), QStringLiteral("   ")),
                                      product(QStringLiteral("4"), std::nullopt),
                                      product(QStringLiteral("5"), QStringLiteral("Lácteos")),
                                      product(QStringLiteral("6"), QStringLiteral("Molinos"))};
        f.storeSupplier(QStringLiteral("MOLINOS"));
        QCOMPARE(
            createSuppliersFromProducts(f.repository(), products, f.repository().liveSuppliers()),
            2);
        // Skips "MOLINOS", which was stored first and so heads the list.
        const QList<Supplier> created = f.repository().liveSuppliers().mid(1);
        QCOMPARE(created.size(), 2);
        // The spelling of the first product wins over the later " acme ".
        QCOMPARE(created[0].name, QStringLiteral("Acme"));
        QVERIFY(created[0].documentNumber.startsWith(QStringLiteral("PROV-")));
        // The ending counts the suppliers created, not the products: "Lácteos" comes from the
        // fifth product and still gets 1. It keeps the documents apart when both are made at the
        // same moment.
        QVERIFY(created[0].documentNumber.endsWith(QStringLiteral("-0")));
        QVERIFY(created[1].documentNumber.endsWith(QStringLiteral("-1")));
        // A second run over the same products finds the names registered and creates nothing.
        QCOMPARE(
            createSuppliersFromProducts(f.repository(), products, f.repository().liveSuppliers()),
            0);
        QCOMPARE(inventorySyncMessage(0),
                 QStringLiteral("Todos los proveedores del inventario ya estaban registrados."));
        QCOMPARE(inventorySyncMessage(2),
                 QStringLiteral("¡Se sincronizaron 2 proveedor(es) desde el inventario!"));
    }

    void deletingFromTheDirectory()
    {
        SupplierFixture f;
        const Supplier a = f.storeSupplier(QStringLiteral("Acme"));
        const Supplier b = f.storeSupplier(QStringLiteral("Lácteos"));
        SuppliersDirectoryScreen screen(f.suppliers());
        screen.resize(1000, 700);
        screen.show();
        // Queued before the call that opens the dialog, because that call does not return until
        // the dialog has been answered.
        onDialog([](QDialog *d) { d->accept(); });
        screen.confirmDeleteSupplier(a);
        // The record is still found after deletion, with its flag set, while the directory stops
        // showing it.
        QVERIFY(f.supplier(a.id)->isDeleted);
        QCOMPARE(WidgetDriver(&screen).snackText(),
                 QStringLiteral("Proveedor \"Acme\" eliminado."));
        QCOMPARE(screen.model()->shown().size(), 1);
        // Enters selection mode with this supplier already chosen.
        screen.startSelection(b.id);
        onDialog([](QDialog *d) { d->accept(); });
        screen.deleteSelectedSuppliers();
        QVERIFY(f.supplier(b.id)->isDeleted);
        // A finished bulk deletion leaves selection mode, and the message gives the number
        // deleted.
        QVERIFY(!screen.isSelecting());
        QCOMPARE(WidgetDriver(&screen).snackText(), QStringLiteral("1 proveedores eliminados."));
    }

    void failedActionsAreShown()
    {
        SupplierFixture f;
        // Registered before the action runs, so the statement is handed to the sink that throws.
        FailingShareSink sink;
        const Supplier s = f.storeSupplier(QStringLiteral("Molinos"));
        SuppliersDirectoryScreen screen(f.suppliers());
        screen.show();
        screen.runAction(s, QStringLiteral("pdf"));
        // The failure may arrive after runAction has returned, so the message is retried. It has
        // to carry the text of the exception after the fixed wording.
        QTRY_COMPARE(WidgetDriver(&screen).snackText(),
                     QStringLiteral("No se pudo generar el estado de cuenta: disco lleno"));
    }

    void inventorySyncFromTheDirectory()
    {
        SupplierFixture f;
        f.storeProduct(QStringLiteral("Yerba"), QStringLiteral("1"), 0,
                       [](Product &p) { p.supplierName = QStringLiteral("Acme"); });
        SuppliersDirectoryScreen screen(f.suppliers());
        screen.show();
        screen.syncSuppliersFromInventory();
        WidgetDriver driver(&screen);
        QCOMPARE(driver.snackText(),
                 QStringLiteral("¡Se sincronizaron 1 proveedor(es) desde el inventario!"));
        // The new supplier must appear in the open screen without building another one.
        QCOMPARE(screen.model()->shown().size(), 1);
        // The second run has nothing to add and must say so instead of reporting 0 suppliers.
        screen.syncSuppliersFromInventory();
        QCOMPARE(driver.snackText(),
                 QStringLiteral("Todos los proveedores del inventario ya estaban registrados."));
    }

private:
    // Answers the next modal dialog: 20 ms later, inside the dialog's own event loop, act gets the
    // active modal widget if it is a QDialog. It fires once, so it has to be called again for each
    // dialog expected.
    static void onDialog(std::function<void(QDialog *)> act)
    {
        // Captures act by value, since the parameter is gone by the time the timer fires.
        QTimer::singleShot(20, [act] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                act(dialog);
        });
    }
};

QTEST_MAIN(TestSupplierDirectory)
#include "tst_supplier_directory.moc"
