/*
 * Drives the inventory screen as a user would, on a catalogue filled by each test, and checks its
 * list, tools, dropdowns, taxonomy cards, dialogs and snacks. A test stores products, opens the
 * screen on a tab, acts through WidgetDriver, mouse events or the screen's own methods, and then
 * reads the model or the stored product back. Modal dialogs and menus block the code that opens
 * them, so the helpers that answer or close one are called before the action. Widgets are found by
 * object name, so renaming one breaks the tests that use it. The last test compares a list loaded
 * in steps with the same list built at once.
 */
#include "support/CatalogFixture.h"

#include "support/WidgetDriver.h"

#include "catalog/editor/WebStoreChannel.h"
#include "catalog/inventory/InventoryProductsModel.h"
#include "catalog/inventory/TaxonomyCardsModel.h"
#include "catalog/screens/editor/ProductEditorScreen.h"
#include "catalog/screens/inventory/InventoryScreen.h"
#include "catalog/screens/inventory/StockAdjustmentDialog.h"
#include "data/MessageError.h"
#include "ui/ChangeCounter.h"
#include "ui/ConfirmDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <sqlite3.h>

namespace {

// A shop that records the products it is asked to remove.
class RecordingChannel final : public WebStoreChannel
{
public:
    // Installs itself as the channel in use and takes itself out when destroyed, so no shop is
    // left behind for the next test. Tests declare it before the fixture and the screen: those are
    // destroyed first, and the channel outlives them.
    RecordingChannel() { WebStoreChannel::install(this); }
    ~RecordingChannel() override { WebStoreChannel::install(nullptr); }
    QCoro::Task<> pushProductToWoo(Product, bool) override { co_return; }
    void deleteWooProduct(const QString &id) override { deleted << id; }
    QCoro::Task<> pushTaxonomyItem(QString, QString, std::optional<QString>,
                                   std::optional<QStringList>) override { co_return; }
    QCoro::Task<ChannelResult> importFromWooCommerce() override
    {
        // Thrown inside a coroutine, the error travels in the task and reaches the code that
        // awaits it. With an empty importError the prepared result is returned, which may itself
        // report a failure.
        if (!importError.isEmpty())
            throw MessageError(importError);
        co_return importResult;
    }
    QCoro::Task<ChannelResult> runCatalogSync() override { co_return ChannelResult{}; }
    // Shop ids in the order of the calls, so a test can check both what was removed and what was
    // left alone.
    QStringList deleted;
    ChannelResult importResult;
    QString importError;
};

// The keys of the buttons a row of the view shows.
QStringList buttonKeys(const TileButtons &buttons, const QModelIndex &index,
                       const QStringList &candidates)
{
    // A button that a row does not show has an empty box. The result follows the order of the
    // candidates, not the order on the screen.
    QStringList keys;
    for (const QString &key : candidates)
        if (!buttons.boxOf(index, key).isEmpty())
            keys << key;
    return keys;
}

// Presses and releases the mouse on a row's button.
void clickButton(QListView *view, const TileButtons &buttons, const QModelIndex &index, const QString &key)
{
    const QRect box = buttons.boxOf(index, key);
    QVERIFY2(!box.isEmpty(), qPrintable(key));
    // Sent to the viewport, because that is where an item view receives its mouse events and what
    // item positions are relative to.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
}

// Closes the next modal dialog or popup menu, telling its class and, for a menu, its entries.
void closeNextPopup(QString *what, QStringList *entries = nullptr)
{
    // Call this before the action that opens the popup: the zero timer then fires in the popup's
    // own event loop, and without it the action would not return. The results are written through
    // the pointers at that moment, so both targets must still be alive.
    QTimer::singleShot(0, [what, entries] {
        // The menu is looked for first, as an open menu is the active popup and not a modal
        // widget. If neither kind is open, the text keeps its old value.
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            *what = "QMenu";
            for (QAction *action : menu->actions())
                if (entries)
                    *entries << action->text();
            menu->close();
        } else if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            *what = dialog->metaObject()->className();
            dialog->reject();
        }
    });
}

// Answers the next confirmation with its confirming button (or its cancel button).
void answerNextConfirmation(bool yes)
{
    // Queued ahead like closeNextPopup, but it presses a real button, so the code behind the
    // answer runs. If something other than a ConfirmDialog is open, the check inside fails the
    // test.
    QTimer::singleShot(0, [yes] {
        auto *dialog = qobject_cast<ConfirmDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        (yes ? dialog->confirmButton() : dialog->cancelButton())->click();
    });
}

// Ids in row order, so comparing with a list also checks the order of the rows.
QList<qint64> shownIds(const InventoryScreen &screen)
{
    QList<qint64> ids;
    for (int row = 0; row < screen.model()->rowCount(); ++row)
        ids << screen.model()->productAt(row).id;
    return ids;
}

// Asks isHidden() and not isVisible(), so on a screen that was shown a control counts even if an
// ancestor is hidden. A missing control and a hidden one both give false, which leaves the screen
// free to do either.
bool hasChild(const QWidget &root, const QString &name)
{
    const QWidget *child = root.findChild<QWidget *>(name);
    return child && !child->isHidden();
}

// What each row of a model shows: its product's id, name and subtitle.
QStringList rowTexts(const InventoryProductsModel &model)
{
    // One string per row lets two models be compared with a single QCOMPARE, which reports the
    // first row that differs.
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << QString::number(model.productAt(row).id) + QLatin1Char(' ')
                    + model.index(row).data().toString() + QLatin1Char(' ')
                    + model.index(row).data(InventoryProductsModel::SubtitleRole).toString();
    return rows;
}

QStringList entryTexts(const QComboBox &box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    return texts;
}

} // namespace

// Tabs and summary chips go by the same numbers throughout: 0 products, 1 categories, 2 brands, 3
// attributes, 4 tags. The tools have numbers of their own, such as 6 for the shop import and 7 for
// the valuation.
class TestInventoryScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toolsPerRight_data();
    void toolsPerRight();
    void wideFrom900By550_data();
    void wideFrom900By550();
    void backControl();
    void alertBadge();
    void selectionFollowsFilters();
    void resetMidSelection();
    void deletions();
    void deletionWithoutTheRightTellsWhy();
    void failedBulkDeleteKeepsTheSelection();
    void tileButtons_data();
    void tileButtons();
    void taxonomyCards_data();
    void taxonomyCards();
    void cardButtonsAct();
    void dropdownsFollowTheList();
    void adjustedRowChangesInPlace();
    void adjustmentDialog();
    void wooCommerceImport_data();
    void wooCommerceImport();
    void builtInStepsAsAtOnce_data();
    void builtInStepsAsAtOnce();
};

// The shop answers with success, with a failure or with an exception. The first two carry the same
// "3 productos", so the words around it and the kind of snack come from the success flag alone.
void TestInventoryScreen::wooCommerceImport_data()
{
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("text");
    // Carried as an int, which QTest can store and print without further registration.
    QTest::addColumn<int>("kind");
    QTest::newRow("complete") << true << "" << "Sincronización completa. 3 productos"
                              << int(SnackKind::Success);
    QTest::newRow("stopped") << false << "" << "Sincronización detenida: 3 productos"
                             << int(SnackKind::Warning);
    QTest::newRow("raised") << false << "sin conexión" << "Error al sincronizar: sin conexión"
                            << int(SnackKind::Error);
}

void TestInventoryScreen::wooCommerceImport()
{
    QFETCH(bool, success);
    QFETCH(QString, error);
    QFETCH(QString, text);
    QFETCH(int, kind);
    RecordingChannel shop;
    shop.importResult = {success, "3 productos"};
    shop.importError = error;
    CatalogFixture f;
    InventoryScreen screen(f.catalog(), 0, nullptr);
    screen.show();
    // The import runs as a coroutine, so its snack may come after this call has returned; the text
    // is therefore waited for below.
    screen.runTool(6);
    WidgetDriver driver(&screen);
    QTRY_COMPARE(driver.snackText(), text);
    // snackKind() may be empty. It can be dereferenced here because the text was found just
    // before, so there is a snack.
    QCOMPARE(int(*driver.snackKind()), kind);
}

// The role decides two rights: managing the inventory and seeing costs. The admin has both, the
// cashier neither.
void TestInventoryScreen::toolsPerRight_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<bool>("manage");
    QTest::addColumn<bool>("cost");
    QTest::newRow("admin") << "ADMIN" << true << true;
    QTest::newRow("cashier") << "CAJERO" << false << false;
}

// A missing right shows in two ways. Tools for managing are left out, while the valuation stays in
// its place, disabled, with the reason in its tooltip. In the narrow menu both kinds of entry are
// left out.
void TestInventoryScreen::toolsPerRight()
{
    QFETCH(QString, role);
    QFETCH(bool, manage);
    QFETCH(bool, cost);
    CatalogFixture f(role);
    InventoryScreen screen(f.catalog(), 0, nullptr);
    screen.resize(1000, 700);
    QVERIFY(screen.isWideLayout());
    screen.show();
    for (const char *tool : {"inventoryTool3", "inventoryTool5", "inventoryTool6", "inventoryTool8"})
        QCOMPARE(hasChild(screen, tool), manage);
    QCOMPARE(hasChild(screen, "inventoryAdd"), manage);
    QVERIFY(hasChild(screen, "inventoryTool7"));
    const QToolButton *valuation = WidgetDriver(&screen).find<QToolButton>("inventoryTool7");
    QCOMPARE(valuation->isEnabled(), cost);
    // A dimmed tool says why.
    QCOMPARE(
        valuation->toolTip(),
        cost
            ? QStringLiteral("Valoración de Inventario")
            : QStringLiteral(
                "Valoración de Inventario\nTu usuario no tiene permiso para ver costos y márgenes."));
    // Documents not installed yet are offered disabled.
    const QToolButton *catalogue = WidgetDriver(&screen).find<QToolButton>("inventoryTool2");
    // Holds for both roles, since the tooltip gives the installation as the reason and not a
    // right.
    QVERIFY(!catalogue->isEnabled());
    QCOMPARE(catalogue->toolTip(),
             QStringLiteral("Exportar Catálogo PDF\nNo está disponible en esta instalación."));

    // 600 is below the 900 pixels of the wide layout, so the single buttons give way to one menu.
    screen.resize(600, 700);
    QVERIFY(!hasChild(screen, "inventoryTool1"));
    QStringList entries;
    const QList<QAction *> actions =
        WidgetDriver(&screen).find<QToolButton>("inventoryToolsMenu")->menu()->actions();
    for (const QAction *action : actions)
        entries << action->text();
    QCOMPARE(entries.contains("Valoración Inventario"), cost);
    QCOMPARE(entries.contains("Eliminar en masa"), manage);
    QCOMPARE(entries.contains("Edición Masiva"), manage);
    QVERIFY(entries.contains("Alertas de Stock"));
}

// Both limits are inclusive and both have to be met: one pixel less in width or in height makes
// the layout narrow.
void TestInventoryScreen::wideFrom900By550_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("wide");
    QTest::newRow("900 x 550") << QSize(900, 550) << true;
    QTest::newRow("899 x 550") << QSize(899, 550) << false;
    QTest::newRow("900 x 549") << QSize(900, 549) << false;
}

void TestInventoryScreen::wideFrom900By550()
{
    QFETCH(QSize, size);
    QFETCH(bool, wide);
    CatalogFixture f;
    InventoryScreen screen(f.catalog(), 0, nullptr);
    screen.resize(size);
    screen.show();
    QCOMPARE(screen.isWideLayout(), wide);
    // Exactly one of the two forms may show, the tool buttons or the menu; with both hidden the
    // tools would be out of reach.
    QCOMPARE(hasChild(screen, "inventoryTool1"), wide);
    QCOMPARE(hasChild(screen, "inventoryToolsMenu"), !wide);
}

// The way back leads to one of two places: the tab the screen was opened on, or, after
// showProductsOf, the tab that was current when it was called.
void TestInventoryScreen::backControl()
{
    CatalogFixture f;
    f.storeProduct("Yerba", "779", 1, [](Product &p) { p.brand = "Taragüí"; });
    InventoryScreen categories(f.catalog(), 1, nullptr);
    categories.show();
    QVERIFY(!hasChild(categories, "inventoryBack"));
    categories.setCurrentTab(0);
    QVERIFY(hasChild(categories, "inventoryBack"));
    QCOMPARE(WidgetDriver(&categories).find<QToolButton>("inventoryBack")->text(),
             QStringLiteral("Volver a Categorías"));

    InventoryScreen inventory(f.catalog(), 0, nullptr);
    inventory.show();
    QVERIFY(!hasChild(inventory, "inventoryBack"));
    inventory.setCurrentTab(2);
    // Called from the brands tab, it moves to the products, sets the brand as filter and remembers
    // tab 2 as the way back.
    inventory.showProductsOf("brand", "Taragüí");
    QCOMPARE(inventory.currentTab(), 0);
    QCOMPARE(inventory.filters().brand, QStringLiteral("Taragüí"));
    QCOMPARE(WidgetDriver(&inventory).find<QToolButton>("inventoryBack")->text(),
             QStringLiteral("Volver a Marcas"));
    // Going back undoes both steps: the tab is 2 again and the brand filter is off. The way back
    // is used up by this, so returnTab() is empty.
    WidgetDriver(&inventory).click("inventoryBackChip");
    QCOMPARE(inventory.currentTab(), 2);
    QCOMPARE(inventory.filters().brand, kAllFilter);
    QVERIFY(!inventory.returnTab());

    // A summary chip after "Ver" drops the way back and the taxonomy search.
    WidgetDriver(&inventory).type("taxonomySearch", "tar");
    inventory.showProductsOf("brand", "Taragüí");
    WidgetDriver(&inventory).click("inventoryChip4");
    QCOMPARE(inventory.currentTab(), 4);
    QVERIFY(!inventory.returnTab());
    // Typed on the brands tab, "tar" must not stay behind to filter the tags that are shown now.
    QVERIFY(WidgetDriver(&inventory).input("taxonomySearch")->text().isEmpty());
    QCOMPARE(WidgetDriver(&inventory).find<QPushButton>("inventoryChip0")->text(), QStringLiteral("Productos  1"));
    QCOMPARE(WidgetDriver(&inventory).find<QPushButton>("inventoryChip2")->text(), QStringLiteral("Marcas  1"));

    WidgetDriver(&inventory).click("inventoryChip0");
    WidgetDriver(&inventory).type("inventorySearch", "CAFÉ ");
    // The query is kept in small letters, but its trailing blank stays, since the product search
    // takes blanks as part of the text.
    QCOMPARE(inventory.filters().query, QStringLiteral("café "));
}

// The badge is a property of the tool button. With no alert the property is not set at all, so the
// check is for an invalid value and not for zero.
void TestInventoryScreen::alertBadge()
{
    CatalogFixture f;
    const Product product = f.storeProduct("Yerba", "779", 5, [](Product &p) { p.minStock = 4; });
    InventoryScreen screen(f.catalog(), 0, nullptr);
    screen.resize(1000, 700);
    screen.show();
    const auto badge = [&] {
        return WidgetDriver(&screen).find<QToolButton>("inventoryTool1")->property("alertBadge");
    };
    QVERIFY(!badge().isValid());
    // The stock goes from 5 to 4, which is the minimum. Nothing is waited for afterwards: the
    // badge and the row have to change within this call.
    f.catalog().products().adjustProductStock(product.id, "Merma: Vencimiento", -1);
    QCOMPARE(badge().toLongLong(), 1); // stock equal to the minimum
    QVERIFY(screen.model()->index(0).data(InventoryProductsModel::SubtitleRole).toString().contains("Stock: 4 "));
}

// The selection is a set of ids that lives apart from the filters, so changing what is shown
// neither clears it nor cuts it down.
void TestInventoryScreen::selectionFollowsFilters()
{
    CatalogFixture f;
    const Product a = f.storeProduct("Yerba", "1", 1, [](Product &p) { p.brand = "Taragüí"; });
    const Product b = f.storeProduct("Fideos", "2", 1, [](Product &p) { p.brand = "Luchetti"; });
    const Product c = f.storeProduct("Arroz", "3", 1, [](Product &p) { p.brand = "Luchetti"; });
    InventoryScreen screen(f.catalog(), 0, nullptr);
    screen.resize(1000, 700);
    screen.show();
    screen.startSelection();
    QVERIFY(!WidgetDriver(&screen).find<QToolButton>("inventoryDeleteSelected")->isEnabled());
    screen.toggleProductSelection(a.id);
    InventoryFilters filters;
    filters.brand = "luchetti";
    screen.setFilters(filters);
    QCOMPARE(shownIds(screen), (QList<qint64>{b.id, c.id}));
    WidgetDriver(&screen).click("inventorySelectAll");
    // Selecting all adds the rows shown, b and c, to what was chosen before; a stays selected
    // although the filter hides it.
    QCOMPARE(screen.selectedIds(), (QSet<qint64>{a.id, b.id, c.id}));
    QVERIFY(WidgetDriver(&screen).find<QToolButton>("inventoryDeleteSelected")->isEnabled());

    // A long press does not add to the selection but replaces it with the one product.
    screen.longPressProduct(b.id);
    QCOMPARE(screen.selectedIds(), QSet<qint64>{b.id});
    // A click in selection mode toggles and never opens the editor; a held press selects
    // the product alone.
    QListView *list = WidgetDriver(&screen).find<QListView>("inventoryList");
    // Row 1 is c, because the filter leaves b and c in this order.
    const QPoint second = list->visualRect(screen.model()->index(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(screen.selectedIds(), (QSet<qint64>{b.id, c.id}));
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<ProductEditorScreen *>(top));
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, second);
    // Long enough to count as a held press. The release that follows must not toggle the product
    // off again, which is why c is still selected at the end.
    QTest::qWait(550);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(screen.selectedIds(), QSet<qint64>{c.id});
}

// raise() makes the screen start over in one go: the selection mode and its ids, the tab, the
// query and the typed text all go back.
void TestInventoryScreen::resetMidSelection()
{
    CatalogFixture f;
    const Product a = f.storeProduct("Yerba", "1", 1);
    ChangeCounter counter;
    // Opened on tab 1 and moved to 0 afterwards, so a return to the opening tab can be told from a
    // reset to the first one.
    InventoryScreen screen(f.catalog(), 1, &counter);
    screen.setCurrentTab(0);
    screen.startSelection();
    screen.toggleProductSelection(a.id);
    WidgetDriver(&screen).type("inventorySearch", "YER");
    QCOMPARE(screen.filters().query, QStringLiteral("yer"));
    counter.raise();
    QVERIFY(!screen.isSelecting());
    QVERIFY(screen.selectedIds().isEmpty());
    QCOMPARE(screen.currentTab(), 1);
    QVERIFY(screen.filters().query.isEmpty());
    // Checked apart from the filter: a field that kept its text would show a search that no longer
    // applies.
    QVERIFY(WidgetDriver(&screen).input("inventorySearch")->text().isEmpty());
}

// Deleting one product also removes it from the shop if it is linked there. A deleted product
// stays stored with isDeleted set, so it can still be read back after each step.
void TestInventoryScreen::deletions()
{
    RecordingChannel shop;
    CatalogFixture f;
    const Product linked = f.storeProduct("Yerba", "1", 1, [](Product &p) { p.wooCommerceId = "77"; });
    const Product plain = f.storeProduct("Fideos", "2", 1);
    // Linked to the shop on purpose of the last step: only a product with a shop id can show that
    // the bulk delete passes none on.
    const Product other = f.storeProduct("Arroz", "3", 1, [](Product &p) { p.wooCommerceId = "78"; });
    InventoryScreen screen(f.catalog(), 0, nullptr);
    screen.show();
    WidgetDriver driver(&screen);

    answerNextConfirmation(false);
    screen.runProductAction(plain, "eliminar");
    QVERIFY(!f.product(plain.id)->isDeleted);
    // A refused confirmation leaves no trace, neither in the product nor as a message.
    QVERIFY(driver.snackText().isEmpty());

    answerNextConfirmation(true);
    screen.runProductAction(plain, "eliminar");
    QVERIFY(f.product(plain.id)->isDeleted);
    // This product has no shop id, so there is nothing to remove there.
    QVERIFY(shop.deleted.isEmpty());
    QCOMPARE(driver.snackText(), QStringLiteral("Producto \"Fideos\" eliminado."));

    answerNextConfirmation(true);
    screen.runProductAction(linked, "eliminar");
    QCOMPARE(shop.deleted, QStringList{"77"});
    QVERIFY(f.product(linked.id)->isDeleted);

    // The bulk delete leaves the shop alone.
    screen.startSelection();
    screen.toggleProductSelection(other.id);
    answerNextConfirmation(true);
    screen.deleteSelectedProducts();
    QVERIFY(f.product(other.id)->isDeleted);
    QCOMPARE(shop.deleted, QStringList{"77"});
    QVERIFY(!screen.isSelecting());
    QCOMPARE(driver.snackText(), QStringLiteral("1 productos eliminados."));
}

// The cashier gets as far as confirming, and the refusal then comes from the deletion itself as a
// snack. The selection mode does not even start for this role.
void TestInventoryScreen::deletionWithoutTheRightTellsWhy()
{
    RecordingChannel shop;
    CatalogFixture f(QStringLiteral("CAJERO"));
    const Product product = f.storeProduct("Yerba", "1", 1, [](Product &p) { p.wooCommerceId = "77"; });
    InventoryScreen screen(f.catalog(), 0, nullptr);
    screen.show();
    screen.longPressProduct(product.id);
    QVERIFY(!screen.isSelecting());
    answerNextConfirmation(true);
    screen.runProductAction(product, "eliminar");
    QVERIFY(!f.product(product.id)->isDeleted);
    // The product is linked, so this also fixes the order: the shop must not lose a product whose
    // deletion was refused here.
    QVERIFY(shop.deleted.isEmpty());
    QCOMPARE(WidgetDriver(&screen).snackText(),
             QStringLiteral("No se pudo eliminar: Tu usuario no tiene permiso para gestionar el inventario."));
}

// When the write fails, the screen must stay as it was: same mode, same ids, same rows. The user
// can then try again without choosing anew.
void TestInventoryScreen::failedBulkDeleteKeepsTheSelection()
{
    RecordingChannel shop;
    CatalogFixture f;
    const Product a = f.storeProduct("Yerba", "1", 1);
    const Product b = f.storeProduct("Fideos", "2", 1);
    InventoryScreen screen(f.catalog(), 0, nullptr);
    screen.show();
    screen.startSelection();
    screen.toggleProductSelection(a.id);
    screen.toggleProductSelection(b.id);
    // Makes each update of a product abort with the given text. Deleting sets a flag on the stored
    // row, which is an update, so the bulk delete runs into the trigger. Being temporary, the
    // trigger belongs to this connection and ends with it.
    QCOMPARE(sqlite3_exec(f.db().handle(),
                          "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON Product "
                          "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END;",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    answerNextConfirmation(true);
    screen.deleteSelectedProducts();
    const QString snack = WidgetDriver(&screen).snackText();
    // Only the start of the message and the database's own words are fixed; what else the error
    // adds between or after them is left open.
    QVERIFY2(snack.startsWith("No se pudo eliminar: ") && snack.contains("disco lleno"), qPrintable(snack));
    QVERIFY(screen.isSelecting());
    QCOMPARE(screen.selectedIds(), (QSet<qint64>{a.id, b.id}));
    QVERIFY(!f.product(a.id)->isDeleted);
    QVERIFY(!f.product(b.id)->isDeleted);
    QCOMPARE(shownIds(screen), (QList<qint64>{a.id, b.id}));
    QVERIFY(shop.deleted.isEmpty());
}

// An adjustment repaints the product's row where it is: the list keeps its place and the
// product's movements are read again.
void TestInventoryScreen::adjustedRowChangesInPlace()
{
    CatalogFixture f;
    QList<Product> products;
    // Forty rows do not fit into a window 700 pixels high, so the list has something to scroll;
    // the check of the scroll position below relies on it.
    for (int i = 0; i < 40; ++i)
        products << f.storeProduct(QString("Producto %1").arg(i), QString::number(1000 + i), 5);
    InventoryScreen screen(f.catalog(), 0, nullptr);
    screen.resize(1000, 700);
    screen.show();
    // The window must be laid out before the scroll range means anything.
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    auto *list = WidgetDriver(&screen).find<QListView>("inventoryList");
    list->scrollToBottom();
    const int scrolled = list->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);
    const Product last = products.last();
    // The holder of this one product's movements. Reading its value on the next line loads it,
    // empty for now, which gives the adjustment something to drop.
    StateHolder<QList<StockMovement>> &movements = f.catalog().productStockMovements().of(last.id);
    QVERIFY(movements.value().isEmpty());

    QVERIFY(f.catalog().products().adjustProductStock(last.id, "Corrección de Inventario", 2.5));
    QCOMPARE(list->verticalScrollBar()->value(), scrolled);
    const QModelIndex row = screen.model()->index(screen.model()->rowCount() - 1);
    // 5 + 2.5 gives 7.5, written with two decimals because it is not whole.
    QVERIFY(row.data(InventoryProductsModel::SubtitleRole).toString().contains("Stock: 7.50 "));
    // The adjustment has dropped the empty list read above, so the next value() reads the
    // movements again and finds the new one.
    QVERIFY(!movements.held());
    QCOMPARE(movements.value().first().description, QStringLiteral("Corrección de Inventario"));

    // A product that leaves the filtered view takes its row with it.
    WidgetDriver(&screen).type("inventorySearch", "producto 3");
    // The search finds "Producto 3" and "Producto 30" to "Producto 39", eleven rows; deleting the
    // first of them leaves ten.
    const qsizetype shown = shownIds(screen).size();
    f.catalog().products().deleteProduct(products[3].id);
    QCOMPARE(shownIds(screen).size(), shown - 1);
    QVERIFY(!shownIds(screen).contains(products[3].id));
}

// Adjusting and deleting need the right to manage, the variants button needs a product sold by
// variants, and the history and the labels are there in each case.
void TestInventoryScreen::tileButtons_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<bool>("variants");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("admin, variants") << "ADMIN" << true
                                     << QStringList{"variantes", "ajustar", "historial", "etiquetas", "eliminar"};
    QTest::newRow("admin") << "ADMIN" << false << QStringList{"ajustar", "historial", "etiquetas", "eliminar"};
    QTest::newRow("cashier, variants") << "CAJERO" << true << QStringList{"variantes", "historial", "etiquetas"};
}

// Wide tiles carry the product's actions as buttons, narrow ones a menu button; a click on a
// button runs its action and never opens the editor.
void TestInventoryScreen::tileButtons()
{
    QFETCH(QString, role);
    QFETCH(bool, variants);
    QFETCH(QStringList, keys);
    CatalogFixture f(role);
    f.storeProduct("Remera", "R1", 5, [&](Product &p) {
        // The variant is stored in each case and the flag alone differs, so the button has to
        // follow the flag and not the list.
        p.hasVariants = variants;
        ProductVariant s = initProductVariant();
        s.name = "S";
        s.sku = "R1-S";
        p.variants = QList<ProductVariant>{s};
    });
    InventoryScreen screen(f.catalog(), 0, nullptr);
    screen.resize(1000, 700);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    auto *list = WidgetDriver(&screen).find<QListView>("inventoryList");
    const QModelIndex row = screen.model()->index(0);
    // Holds "menu" as well, so a menu button left on a wide tile would show up as an extra key.
    const QStringList all = {"variantes", "ajustar", "historial", "etiquetas", "eliminar", "menu"};
    QCOMPARE(buttonKeys(*screen.productButtons(), row, all), keys);

    QString opened;
    closeNextPopup(&opened);
    clickButton(list, *screen.productButtons(), row, "historial");
    QCOMPARE(opened, QStringLiteral("PurchaseHistoryDialog"));
    QVERIFY(!screen.findChild<ProductEditorScreen *>());

    // Below the 900 pixels of the wide layout, the tile keeps a single button. The menu behind it
    // has to follow the same rights as the buttons did.
    screen.resize(700, 700);
    QCOMPARE(buttonKeys(*screen.productButtons(), row, all), QStringList{"menu"});
    QStringList entries;
    closeNextPopup(&opened, &entries);
    clickButton(list, *screen.productButtons(), row, "menu");
    QCOMPARE(opened, QStringLiteral("QMenu"));
    QCOMPARE(entries.contains("Ver Variantes"), variants);
    QCOMPARE(entries.contains("Ajuste de Stock"), role == "ADMIN");
    QVERIFY(entries.contains("Historial Compras"));
    QVERIFY(entries.contains("Imprimir Etiquetas"));
    QCOMPARE(entries.contains("Eliminar"), role == "ADMIN");

    screen.resize(1000, 700);
    // In selection mode a click on a tile chooses it, so the tiles drop their buttons. The cashier
    // is left out because selection does not start for that role.
    if (role == "ADMIN") {
        screen.startSelection();
        QVERIFY(buttonKeys(*screen.productButtons(), row, all).isEmpty());
    }
}

// "ver" needs at least one product under the name and is never offered for attributes; "editar"
// and "eliminar" need the right to manage. An unused name seen by a cashier therefore has no
// button at all.
void TestInventoryScreen::taxonomyCards_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("keys");
    const QStringList manage = {"editar", "eliminar"};
    QTest::newRow("category, accents folded") << "ADMIN" << 1 << "Lácteos" << 2 << (QStringList{"ver"} + manage);
    QTest::newRow("category unused") << "ADMIN" << 1 << "Vacía" << 0 << manage;
    QTest::newRow("attribute never Ver") << "ADMIN" << 3 << "Color" << 1 << manage;
    QTest::newRow("tag, cashier") << "CAJERO" << 4 << "Oferta" << 1 << QStringList{"ver"};
    QTest::newRow("brand unused, cashier") << "CAJERO" << 2 << "Nike" << 0 << QStringList{};
}

void TestInventoryScreen::taxonomyCards()
{
    QFETCH(QString, role);
    QFETCH(int, tab);
    QFETCH(QString, name);
    QFETCH(int, count);
    QFETCH(QStringList, keys);
    CatalogFixture f;
    f.storeProduct("Leche", "1", 1, [](Product &p) {
        p.categories = QStringList{"lacteos"};
        p.attributes = QStringList{"color"};
    });
    f.storeProduct("Queso", "2", 1, [](Product &p) {
        p.categories = QStringList{"Lácteos"};
        p.tags = QStringList{"OFERTA"};
    });
    for (const auto &[type, item] : {std::pair{"category", "Lácteos"}, {"category", "Vacía"}, {"attribute", "Color"},
                                     {"tag", "Oferta"}, {"brand", "Nike"}})
        f.catalog().taxonomy().getOrCreateTaxonomyItem(type, item);
    // Makes the lists be read anew, so that the cards include the items just created.
    f.catalog().invalidateTaxonomyLists();
    // The user changes only after the products and items are stored, so the cashier's cases do not
    // depend on what a cashier may create.
    if (role != "ADMIN")
        f.shell().state().currentUser().set(f.shell().addUser("Beto", role, "5678"));
    InventoryScreen screen(f.catalog(), 0, nullptr);
    screen.resize(1000, 700);
    screen.show();
    screen.chooseChip(tab);
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    const TaxonomyCardsModel &cards = *screen.taxonomyModel();
    // Looks the card up by its exact name, as its place depends on the other items. The loop stops
    // at the row count, and the check after it keeps a missing name from being read as a row.
    int row = 0;
    while (row < cards.rowCount() && cards.itemAt(row).name != name)
        ++row;
    QVERIFY2(row < cards.rowCount(), qPrintable(name));
    // The count folds accents and capitals: "lacteos" and "Lácteos" give the first case its 2, and
    // "OFERTA" counts for "Oferta".
    QCOMPARE(cards.countAt(row), count);
    QCOMPARE(buttonKeys(*screen.taxonomyButtons(), cards.index(row), {"ver", "editar", "eliminar"}), keys);
}

// No taxonomy item is created here by hand; the two cards come from the categories the products
// carry.
void TestInventoryScreen::cardButtonsAct()
{
    CatalogFixture f;
    f.storeProduct("Leche", "1", 1, [](Product &p) { p.categories = QStringList{"Lácteos"}; });
    f.storeProduct("Café", "2", 1, [](Product &p) { p.categories = QStringList{"Almacén"}; });
    InventoryScreen screen(f.catalog(), 0, nullptr);
    screen.resize(1000, 700);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    WidgetDriver driver(&screen);
    driver.click("inventoryChip1");
    // The card search trims blanks and ignores capitals, so this finds "Lácteos" alone. The
    // product search differs: there a trailing blank counts.
    driver.type("taxonomySearch", "  LÁC ");
    QCOMPARE(screen.taxonomyModel()->rowCount(), 1);
    auto *cards = driver.find<QListView>("taxonomyList");
    clickButton(cards, *screen.taxonomyButtons(), screen.taxonomyModel()->index(0), "ver");
    QCOMPARE(screen.currentTab(), 0);
    QCOMPARE(screen.returnTab(), std::optional<int>(1));
    QCOMPARE(screen.filters().category, QStringLiteral("Lácteos"));
    QCOMPARE(shownIds(screen).size(), 1);

    // A chip after "Ver" clears the way back and the taxonomy search.
    driver.click("inventoryChip1");
    QVERIFY(!screen.returnTab());
    QVERIFY(driver.input("taxonomySearch")->text().isEmpty());
    // Both categories are back, which shows that the search is gone from the cards and not only
    // from its field.
    QCOMPARE(screen.taxonomyModel()->rowCount(), 2);

    driver.type("taxonomySearch", "zzz");
    QCOMPARE(driver.find<QLabel>("taxonomyMessage")->text(), QStringLiteral("No se encontraron Categorías con \"zzz\"."));
    QVERIFY(hasChild(screen, "taxonomyCreateFirst"));
    QCOMPARE(driver.find<QPushButton>("taxonomyCreateFirst")->text(), QStringLiteral("Crear primera Categoría"));
    QCOMPARE(driver.find<QPushButton>("taxonomyNew")->text(), QStringLiteral("Nueva Categoría"));
    QString opened;
    // Has to be queued before the click, which does not return until the dialog is closed.
    closeNextPopup(&opened);
    driver.click("taxonomyCreateFirst");
    QCOMPARE(opened, QStringLiteral("TaxonomyItemDialog"));
}

// The dropdowns show a filter that is no entry as "Todas" while it filters, and take in the
// names a product write brings.
void TestInventoryScreen::dropdownsFollowTheList()
{
    CatalogFixture f;
    Product yerba = f.storeProduct("Yerba", "1", 1, [](Product &p) { p.brand = "Taragüí"; });
    InventoryScreen screen(f.catalog(), 0, nullptr);
    screen.show();
    auto *brands = WidgetDriver(&screen).find<QComboBox>("inventoryBrandFilter");
    const auto entries = [brands] {
        QStringList texts;
        for (int i = 0; i < brands->count(); ++i)
            texts << brands->itemText(i);
        return texts;
    };
    // The first entry carries the name of the box before "Todas", so a closed box tells which
    // filter it is.
    QCOMPARE(entries(), (QStringList{"Marca: Todas", "Taragüí"}));

    InventoryFilters filters;
    filters.brand = "Marolio";
    screen.setFilters(filters);
    // The brand is on no product yet, so the box falls back to its first entry. The "active"
    // property is what still tells that a filter is on while the list is empty.
    QCOMPARE(brands->currentText(), QStringLiteral("Marca: Todas"));
    QVERIFY(brands->property("active").toBool());
    QVERIFY(shownIds(screen).isEmpty());

    // Starts the edit from the product as it is stored now and not from the earlier copy.
    yerba = *f.product(yerba.id);
    yerba.brand = "Marolio";
    f.catalog().products().saveProduct(yerba);
    // The write brings the name into the entries, so the box can now show the filter that was set
    // all along and the product appears, with no further call to setFilters.
    QVERIFY(entries().contains("Marolio"));
    QCOMPARE(brands->currentText(), QStringLiteral("Marolio"));
    QCOMPARE(shownIds(screen), QList<qint64>{yerba.id});

    // Capitals alone are a new name too.
    yerba.brand = "MAROLIO";
    f.catalog().products().saveProduct(yerba);
    QVERIFY(entries().contains("MAROLIO"));
    // The filter still says "Marolio", but it ignores capitals, so the product stays in the list
    // under its new spelling.
    QCOMPARE(shownIds(screen), QList<qint64>{yerba.id});
}

void TestInventoryScreen::adjustmentDialog()
{
    CatalogFixture f;
    const Product product = f.storeProduct("Remera", "R1", 5, [](Product &p) {
        p.unitOfMeasure = "Unidad";
        p.hasVariants = true;
        ProductVariant s = initProductVariant();
        s.name = "S";
        s.sku = "R1-S";
        s.stock = 2;
        // Copied from the first variant, so what is not set below, like the remaining defaults, is
        // the same in both.
        ProductVariant m = s;
        m.name = "M";
        m.sku = "R1-M";
        m.stock = 3;
        p.variants = QList<ProductVariant>{s, m};
    });
    StockAdjustmentDialog dialog(f.catalog().products(), product);
    WidgetDriver driver(&dialog);
    // The stock shown is that of the chosen variant, first 2 and then 3, not the 5 the product was
    // stored with.
    QCOMPARE(driver.find<QLabel>("adjustmentStock")->text(), QStringLiteral("Stock actual: 2.0 Unidad"));
    driver.find<QComboBox>("adjustmentVariant")->setCurrentIndex(1);
    QCOMPARE(driver.find<QLabel>("adjustmentStock")->text(), QStringLiteral("Stock actual: 3.0 Unidad"));
    // The direction decides which reasons are offered; for stock coming in, the first is the
    // surplus found in a count.
    driver.click("adjustmentIn");
    QCOMPARE(driver.find<QComboBox>("adjustmentReason")->currentText(),
             QStringLiteral("Ajuste por Conteo Físico (Sobrante)"));

    // Deleted while the dialog is open, with the dialog still holding the product it was given.
    // Confirming must then change nothing and say why.
    f.catalog().products().deleteProduct(product.id);
    driver.click("adjustmentConfirm");
    // Rejected is also the value a QDialog starts with, so this tells that the dialog was not
    // accepted; the error label proves that the confirmation was tried.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(driver.find<QLabel>("adjustmentError")->text(),
             QStringLiteral("No se pudo ajustar el stock: el producto ya no existe."));
    QCOMPARE(f.product(product.id)->variants->at(1).stock, 3.0);
}

// Where the live list stands when the page opens, and what meets it while it loads.
enum class ListBefore { NotRead, Read, BeingRead };
// The first two changes go through the product repository, which tells the live list about them.
// In the last, the test writes to the database directly and has to invalidate the list itself.
enum class WhileLoading { Nothing, StockAdjusted, ProductAdded, ListInvalidated };

void TestInventoryScreen::builtInStepsAsAtOnce_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("meanwhile");
    QTest::addColumn<QString>("brand");
    // The enums travel as int and are turned back in the test. Without a brand the row uses
    // kAllFilter, so that the list is compared unfiltered.
    const auto row = [](const char *name, ListBefore before, WhileLoading meanwhile,
                        const QString &brand = kAllFilter) {
        QTest::newRow(name) << int(before) << int(meanwhile) << brand;
    };
    row("the list read already", ListBefore::Read, WhileLoading::Nothing);
    row("the list still loading", ListBefore::NotRead, WhileLoading::Nothing);
    row("the list being read for another", ListBefore::BeingRead, WhileLoading::Nothing);
    row("filtered while loading", ListBefore::NotRead, WhileLoading::Nothing, "Marca 3");
    row("a stock changed while reading", ListBefore::NotRead, WhileLoading::StockAdjusted);
    // What a change meets depends on the start: with the list already read, only the preparing of
    // the rows is left to be disturbed; with it not read, the reading itself is.
    row("a stock changed while preparing", ListBefore::Read, WhileLoading::StockAdjusted);
    row("a product added while reading", ListBefore::NotRead, WhileLoading::ProductAdded);
    row("invalidated while reading", ListBefore::NotRead, WhileLoading::ListInvalidated);
    row("invalidated while preparing", ListBefore::Read, WhileLoading::ListInvalidated);
}

// A list longer than a step of reading and of preparing is shown, once loaded, with the rows,
// dropdowns and chip count the same list gives at once, whatever changed meanwhile; until
// then the page shows its loading view and no row.
void TestInventoryScreen::builtInStepsAsAtOnce()
{
    QFETCH(int, before);
    QFETCH(int, meanwhile);
    QFETCH(QString, brand);
    constexpr int kProducts = 12000;
    CatalogFixture f;
    // One transaction stores all the products straight through the collection, which spares 12000
    // separate saves.
    f.db().write([&](WriteTxn &txn) {
        for (int i = 0; i < kProducts; ++i) {
            Product p = initProduct();
            p.name = QStringLiteral("Producto %1").arg(i);
            p.barcode = QStringLiteral("779%1").arg(i);
            p.companyId = QStringLiteral("EMPRESA_A");
            p.stock = i % 7;
            // Spreads the products over thirteen brands, "Marca 0" to "Marca 12"; filtering by
            // "Marca 3" leaves 923 of the 12000.
            p.brand = QStringLiteral("Marca %1").arg(i % 13);
            productCollection(f.db()).put(txn, p);
        }
    });
    if (ListBefore(before) == ListBefore::Read)
        f.catalog().liveProducts().value();
    else if (ListBefore(before) == ListBefore::BeingRead)
        static_cast<void>(f.catalog().liveProducts().loadInSteps());
    InventoryScreen screen(f.catalog(), 0, nullptr);
    screen.resize(1000, 700);
    screen.show();
    const auto shown = [&screen](const char *name) {
        return WidgetDriver(&screen).find<QWidget>(name)->isVisible();
    };
    // Checked with no wait after show(), as the loading view must be there from the start and not
    // only after a first turn of the event loop.
    QVERIFY(shown("inventoryLoading"));
    QVERIFY(!shown("inventoryList"));
    QCOMPARE(screen.model()->rowCount(), 0);
    InventoryFilters filters;
    filters.brand = brand;
    // Set while there is no row to filter, so the screen has to keep the filter and apply it once
    // the list arrives.
    screen.setFilters(filters);
    switch (WhileLoading(meanwhile)) {
    case WhileLoading::Nothing:
        break;
    case WhileLoading::StockAdjusted:
        // The change comes while the list is on its way, so the finished rows must hold the new
        // stock and not the one that was read or prepared earlier.
        f.catalog().products().adjustProductStock(11000, QStringLiteral("Corrección de Inventario"),
                                                  5);
        break;
    case WhileLoading::ProductAdded: {
        // Brings a new name, a new brand and one more product, so the rows, the brand dropdown and
        // the chip count all have to take it in.
        Product added = initProduct();
        added.name = QStringLiteral("Producto nuevo");
        added.barcode = QStringLiteral("NUEVO");
        added.brand = QStringLiteral("Marca nueva");
        f.catalog().products().saveProduct(added);
        break;
    }
    case WhileLoading::ListInvalidated:
        f.db().write([&](WriteTxn &txn) {
            std::optional<Product> renamed = productCollection(f.db()).get(3);
            renamed->brand = QStringLiteral("Marca renombrada");
            productCollection(f.db()).put(txn, *renamed);
        });
        // Tells the live list that what it holds or is reading is out of date; the renamed brand
        // has to show in the end.
        f.catalog().liveProducts().invalidate();
        break;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!shown("inventoryLoading"), 20000);
    QVERIFY(shown("inventoryList"));

    // The yardstick: a second model takes the screen's filters and the stored products in one go,
    // with no steps in between.
    InventoryProductsModel atOnce;
    const QList<Product> stored = f.catalog().products().allLiveProducts();
    atOnce.setFilters(screen.filters());
    atOnce.setProducts(stored);
    QCOMPARE(screen.model()->rowCount(), atOnce.rowCount());
    QCOMPARE(rowTexts(*screen.model()), rowTexts(atOnce));
    QStringList brandEntries{"Marca: Todas"};
    // mid(1) drops the plain "Todas" that heads the entries, as the box shows it as "Marca:
    // Todas", which is already in the list.
    for (const QString &entry : brandFilterEntries(stored, f.catalog().brandItems().value()).mid(1))
        brandEntries << entry;
    QCOMPARE(entryTexts(*WidgetDriver(&screen).find<QComboBox>("inventoryBrandFilter")),
             brandEntries);
    // The chip counts all live products, not the filtered rows, so it stays the same when a brand
    // is set.
    QCOMPARE(WidgetDriver(&screen).find<QPushButton>("inventoryChip0")->text(),
             QStringLiteral("Productos  %1").arg(stored.size()));
    // The taxonomy was seeded, in steps, from every product of the company.
    QSet<QString> usedBrands;
    // The brand is optional, so products without one are passed over, and so are those of another
    // company.
    for (const Product &product : stored)
        if (product.companyId == companyIdValue() && product.brand)
            usedBrands.insert(*product.brand);
    QSet<QString> brandItems;
    for (const TaxonomyItem &item : f.catalog().brandItems().value())
        brandItems.insert(item.name);
    // Compared as sets, since the order of the items does not matter here: no used brand may be
    // missing and no unused one left over.
    QCOMPARE(brandItems, usedBrands);
}

QTEST_MAIN(TestInventoryScreen)
#include "tst_inventory_screen.moc"
