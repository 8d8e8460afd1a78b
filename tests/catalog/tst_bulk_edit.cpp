/*
 * Checks the editing of many products at once, from the rounding of one price up to the screen.
 * Most tests fill a CatalogFixture, give its live products to a BulkEditModel, type values through
 * setData() and hand edits() to saveProductsBulk(), then read products and stock movements back
 * from the store. The last ones drive BulkEditScreen over the same products and look at its
 * labels, its finished signal and its SnackBar. Products are addressed by row number, so the order
 * in which they are stored matters throughout.
 */
#include "support/CatalogFixture.h"

#include "catalog/ProductCategories.h"
#include "catalog/inventory/BulkEdit.h"
#include "catalog/inventory/BulkEditModel.h"
#include "catalog/screens/inventory/BulkEditScreen.h"
#include "data/MessageError.h"
#include "ui/SnackBar.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

// Qt Test runs the private slots as tests and takes the rows for a slot from the slot of the same
// name ending in _data. store() is a plain private method, so it is not run by itself.
class TestBulkEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void percentage_data();
    void percentage();
    void rowEdits();
    void filtersAndOptions();
    void saveWritesOnlyEdits();
    void variantStockChangesOnlyThroughVariants_data();
    void variantStockChangesOnlyThroughVariants();
    void saveNeedsTheRight();
    void screenAppliesPercentage();
    void filterRowFollowsWidth_data();
    void filterRowFollowsWidth();

private:
    // Yerba (stock 10), Fideos (brand "Nike"), Arroz (stock 5, VAT 3) and Leche.
    QList<Product> store(CatalogFixture &f)
    {
        // Yerba gets its categories through the list, Arroz below only through the single category
        // field, so the category filter has to deal with both forms.
        f.storeProduct("Yerba Mate", "779", 10, [](Product &p) { setProductCategories(p, {"Almacén", "Infusiones"}); });
        f.storeProduct("Fideos", "FID", 1, [](Product &p) { p.brand = QStringLiteral("Nike"); });
        f.storeProduct("Arroz", "ARZ", 5, [](Product &p) {
            // The VAT column shows 21% for this 3, see rowEdits(). The lower-case category and
            // brand differ from those of the other products by case alone, which
            // filtersAndOptions() needs.
            p.vatRate = 3;
            p.category = QStringLiteral("almacén");
            p.brand = QStringLiteral("nike");
        });
        f.storeProduct("Leche", "LCH", 2.5, [](Product &p) { p.unitOfMeasure = QStringLiteral("Litro"); });
        return f.catalog().liveProducts().value();
    }
};

void TestBulkEdit::percentage_data()
{
    // The type of each streamed value must match its column, hence 10.0 and not 10 in the rows.
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("result");
    QTest::newRow("99.99 +10 %") << 99.99 << 10.0 << 109.99;
    // 2.50 * 1.01 is 2.525, and the expected 2.52 pins what happens to the half cent. Another way
    // of rounding would give 2.53.
    QTest::newRow("2.50 +1 %") << 2.50 << 1.0 << 2.52;
    QTest::newRow("100 +10 %") << 100.0 << 10.0 << 110.0;
    QTest::newRow("100 -5 %") << 100.0 << -5.0 << 95.0;
}

void TestBulkEdit::percentage()
{
    QFETCH(double, price);
    QFETCH(double, percent);
    QFETCH(double, result);
    QCOMPARE(priceWithPercentage(price, percent), result);
}

void TestBulkEdit::rowEdits()
{
    CatalogFixture f;
    BulkEditModel model(store(f));
    // Both indexes serve the whole test. That works because no filter is set here: a row number
    // counts shown rows only.
    const QModelIndex price = model.index(0, BulkEditModel::PriceColumn);
    const QModelIndex stock = model.index(0, BulkEditModel::StockColumn);
    QCOMPARE(price.data().toString(), QString("$ 100.0"));
    QCOMPARE(stock.data(Qt::EditRole).toString(), QString("10"));
    QCOMPARE(model.index(3, BulkEditModel::StockColumn).data().toString(), QString("2.5 Litro"));
    QCOMPARE(model.index(2, BulkEditModel::VatColumn).data().toString(), QString("21%"));
    // A decimal comma is accepted, so this is 1500.5. The refused inputs below return false and
    // leave the last good value in place.
    QVERIFY(model.setData(price, "1500,5", Qt::EditRole));
    QVERIFY(!model.setData(price, "", Qt::EditRole));
    QVERIFY(model.setData(stock, "-3", Qt::EditRole));
    QVERIFY(!model.setData(stock, "abc", Qt::EditRole));
    // The percentage works on the typed price, not the stored one: 1500.5 * 1.10 = 1650.55. The
    // result counts the rows changed.
    QCOMPARE(model.applyPercentage(10), 4);
    QCOMPARE(model.shownProduct(0).price, 1650.55);
    QCOMPARE(model.shownProduct(0).stock, -3.0);
    const QList<ProductBulkEdit> edits = model.edits();
    QCOMPARE(edits.size(), 4);
    QCOMPARE(edits[0].stock, std::optional<double>(-3));
    // Arroz is among the edits for its price alone. Its VAT stays unset, so the 21% on display
    // never replaces the stored 3.
    QCOMPARE(edits[2].vatRate, std::nullopt);
    QCOMPARE(model.shownProduct(2).vatRate, 3.0);
}

void TestBulkEdit::filtersAndOptions()
{
    CatalogFixture f;
    BulkEditModel model(store(f));
    // Options that differ only by case are listed separately, after the entry that stands for no
    // filter.
    QCOMPARE(model.categoryOptions(), (QStringList{"Todas", "Almacén", "Infusiones", "almacén"}));
    QCOMPARE(model.brandOptions(), (QStringList{"Todas", "Nike", "nike"}));
    // The category filter trims and ignores case, so it finds Yerba and Arroz. The brand filter
    // below tells "nike" from "Nike".
    model.setFilters("", " ALMACÉN ", "Todas");
    QCOMPARE(model.rowCount(), 2);
    model.setFilters("", "Todas", "nike");
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.shownProduct(0).name, QString("Arroz"));
    model.setFilters("fid", "Todas", "Todas");
    QCOMPARE(model.shownProduct(0).name, QString("Fideos"));
    // "LCH" does not occur in the name "Leche", so the search also covers the code stored with the
    // product.
    model.setFilters("LCH", "Todas", "Todas");
    QCOMPARE(model.shownProduct(0).name, QString("Leche"));
    // Only the row left by the filter is changed, and edits() holds nothing for the hidden ones.
    QCOMPARE(model.applyPercentage(10), 1);
    QCOMPARE(model.edits().size(), 1);
}

void TestBulkEdit::saveWritesOnlyEdits()
{
    CatalogFixture f;
    BulkEditModel model(store(f));
    const qint64 yerba = model.shownProduct(0).id;
    const qint64 fideos = model.shownProduct(1).id;
    const qint64 arroz = model.shownProduct(2).id;
    // These edits are made against the products as loaded; the store changes underneath them
    // before the save.
    model.setData(model.index(0, BulkEditModel::PriceColumn), "50", Qt::EditRole);
    model.setData(model.index(1, BulkEditModel::PriceColumn), "1", Qt::EditRole);
    model.setData(model.index(2, BulkEditModel::StockColumn), "7", Qt::EditRole);
    // Meanwhile a sale takes 2 Yerba, Fideos is deleted and Arroz is renamed.
    f.catalog().products().adjustProductStock(yerba, "Venta #1", -2);
    f.catalog().products().deleteProduct(fideos);
    Product renamed = *f.product(arroz);
    renamed.name = QStringLiteral("Arroz Largo");
    f.catalog().products().saveProduct(renamed);
    // The setup has already left movements and reasons behind. Counting the former and taking the
    // latter keeps the checks below to the save alone.
    const int before = int(f.movements().size());
    f.reasons().take();
    // Yerba and Arroz are written. Fideos is skipped because it was deleted, and its typed price
    // of 1 is dropped.
    QCOMPARE(saveProductsBulk(f.catalog().products(), model.edits()).written, 2);
    // 10 - 2 = 8: a price edit must not write back the stock of 10 that the model loaded.
    QCOMPARE(f.product(yerba)->stock, 8.0);
    QCOMPARE(f.product(yerba)->price, 50.0);
    QVERIFY(f.product(fideos)->isDeleted);
    QCOMPARE(f.product(fideos)->price, 100.0);
    QCOMPARE(f.product(arroz)->name, QString("Arroz Largo"));
    QCOMPARE(f.product(arroz)->stock, 7.0);
    const QList<StockMovement> movements = f.movements().mid(before);
    QCOMPARE(movements.size(), 2);
    // Arroz held 5, so the first movement records those 5 and the second the difference 7 - 5 = 2;
    // together they give the new stock. Yerba's price edit adds no movement.
    QCOMPARE(movements[0].description, QString("Stock base"));
    QCOMPARE(movements[0].quantityChange, 5.0);
    QCOMPARE(movements[1].description, QString("Edición masiva de stock"));
    QCOMPARE(movements[1].quantityChange, 2.0);
    QCOMPARE(f.reasons().take(), QStringList{"edición masiva de productos"});
    QCOMPARE(f.catalog().liveProducts().value()[0].price, 50.0);
}

void TestBulkEdit::variantStockChangesOnlyThroughVariants_data()
{
    QTest::addColumn<QString>("price"); // also typed on the variant product's row, or empty
    QTest::addColumn<double>("storedPrice");
    QTest::addColumn<int>("written");
    // Yerba's stock edit is written in both rows. The shirt counts as written only when a price
    // comes with its refused stock, since the rest of the edit still goes through.
    QTest::newRow("stock only") << "" << 100.0 << 1;
    QTest::newRow("stock and price") << "250" << 250.0 << 2;
}

void TestBulkEdit::variantStockChangesOnlyThroughVariants()
{
    QFETCH(QString, price);
    QFETCH(double, storedPrice);
    QFETCH(int, written);
    CatalogFixture f;
    // Stored first, so the shirt is row 0 and Yerba row 1.
    const Product shirt = f.storeShirtWithVariants();
    const Product yerba = f.storeProduct("Yerba", "779", 4);
    BulkEditModel model(f.catalog().liveProducts().value());
    QVERIFY(model.setData(model.index(0, BulkEditModel::StockColumn), "10", Qt::EditRole));
    if (!price.isEmpty())
        QVERIFY(model.setData(model.index(0, BulkEditModel::PriceColumn), price, Qt::EditRole));
    QVERIFY(model.setData(model.index(1, BulkEditModel::StockColumn), "6", Qt::EditRole));

    const BulkEditResult result = saveProductsBulk(f.catalog().products(), model.edits());
    QCOMPARE(result.written, written);
    QCOMPARE(result.refused,
             QStringList{"Remera: El producto tiene variantes: ajustá el stock de cada variante."});
    const Product stored = *f.product(shirt.id);
    // The total stays the sum of the variants, 2 + 3, instead of the typed 10.
    QCOMPARE(stored.stock, 5.0);
    QCOMPARE(stored.variants->at(0).stock, 2.0);
    QCOMPARE(stored.variants->at(1).stock, 3.0);
    QCOMPARE(stored.price, storedPrice);
    QCOMPARE(f.product(yerba.id)->stock, 6.0);
    for (const StockMovement &movement : f.movements())
        QCOMPARE(movement.productId, yerba.id);

    // The screen names the refused row in orange and still closes.
    QWidget window;
    auto *screen = new BulkEditScreen(f.catalog(), f.catalog().liveProducts().value(), &window);
    window.show();
    QSignalSpy finished(screen, &BulkEditScreen::finished);
    screen->findChild<QTableView *>()->model()->setData(
        screen->findChild<QTableView *>()->model()->index(0, BulkEditModel::StockColumn), "12",
        Qt::EditRole);
    screen->saveAll();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(window.findChild<SnackBar *>()->kind(), SnackKind::Warning);
    QVERIFY(window.findChild<SnackBar *>()->text().contains(result.refused.first()));
}

void TestBulkEdit::saveNeedsTheRight()
{
    CatalogFixture f;
    BulkEditModel model(store(f));
    model.setData(model.index(0, BulkEditModel::PriceColumn), "50", Qt::EditRole);
    // The user changes after the edit is typed, so the exception comes from saving and not from
    // filling the model.
    f.shell().state().currentUser().set(f.shell().addUser("Beto", "VENDEDOR", "5678"));
    QVERIFY_THROWS_EXCEPTION(MessageError, saveProductsBulk(f.catalog().products(), model.edits()));
    QCOMPARE(f.product(model.shownProduct(0).id)->price, 100.0);
}

void TestBulkEdit::screenAppliesPercentage()
{
    CatalogFixture f;
    QWidget window;
    auto *screen = new BulkEditScreen(f.catalog(), store(f), &window);
    window.resize(900, 600);
    // The screen is a bare child without a layout around it, so resizing the window alone would
    // not size it.
    screen->resize(900, 600);
    window.show();
    QSignalSpy finished(screen, &BulkEditScreen::finished);
    // Only "Yerba Mate" and "Arroz" contain an "a".
    screen->findChild<QLineEdit *>("bulkSearch")->setText("a");
    QCOMPARE(screen->findChild<QLabel *>("bulkCount")->text(), QString("Mostrando 2 productos"));
    screen->findChild<QLineEdit *>("bulkPercent")->setText("10");
    screen->applyPercentage();
    QCOMPARE(window.findChild<SnackBar *>()->text(), QString("Se aplicó un ajuste del 10.0% a los 2 productos filtrados."));
    // The filter now hides every row, yet saveAll() must still write the two prices changed
    // before.
    screen->findChild<QLineEdit *>("bulkSearch")->setText("zzz");
    QVERIFY(screen->findChild<QLabel *>("bulkEmpty")->isVisible());
    screen->saveAll();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(window.findChild<SnackBar *>()->text(), QString("¡Actualización masiva exitosa!"));
    QCOMPARE(f.catalog().products().allLiveProducts()[0].price, 110.0);
    QCOMPARE(f.catalog().products().allLiveProducts()[2].price, 110.0);
    QCOMPARE(f.catalog().products().allLiveProducts()[3].price, 100.0);
}

void TestBulkEdit::filterRowFollowsWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("oneRow");
    // 800 is the first width with a single filter row; 799 checks the other side of the limit.
    QTest::newRow("800") << 800 << true;
    QTest::newRow("799") << 799 << false;
}

void TestBulkEdit::filterRowFollowsWidth()
{
    QFETCH(int, width);
    QFETCH(bool, oneRow);
    CatalogFixture f;
    // Without a parent the screen is a window of its own, which the wait for exposure needs. The
    // positions are read only after that wait, once the layout has run.
    BulkEditScreen screen(f.catalog(), store(f));
    screen.resize(width, 600);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    auto *search = screen.findChild<QLineEdit *>("bulkSearch");
    auto *category = screen.findChild<QComboBox *>("bulkCategory");
    QCOMPARE(category->geometry().top() == search->geometry().top(), oneRow);
    if (oneRow)
        QVERIFY(search->width() > category->width() * 3 / 2);
}

// Creates the QApplication that the widgets need. The moc file is included below because the
// Q_OBJECT class lives in this source file.
QTEST_MAIN(TestBulkEdit)
#include "tst_bulk_edit.moc"
