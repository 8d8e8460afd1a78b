/*
 * Drives the product writers (save, stock adjustment, single and bulk delete) and checks what each
 * leaves behind: the stored row, the stock movements, the recorded reasons and the shared list of
 * live products. Each run builds its own CatalogFixture, so nothing carries over between tests or
 * data rows. Products placed with storeProduct() leave no movement and no reason, so whatever a
 * test finds afterwards comes from the writer it called. reasons().take() empties the record as it
 * reads it, which lets one test check several calls in turn.
 */
#include "support/CatalogFixture.h"

#include "data/storage/DatabaseError.h"
#include "data/MessageError.h"
#include "catalog/ProductRepository.h"

#include <QTest>

// Qt Test runs each private slot as a test, while a slot ending in _data fills the table for the
// test of the same name. The two are paired by name alone, so rename them together.
class TestProductRepository : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newProductGetsInitialLoad_data();
    void newProductGetsInitialLoad();
    void editWithoutStockChangeWritesNoMovement();
    void stockChangeIsManualAdjustment_data();
    void stockChangeIsManualAdjustment();
    void refusesAProductDeletedMeanwhile();
    void emptyWooCommerceIdKeepsStored_data();
    void emptyWooCommerceIdKeepsStored();
    void duplicateBarcodeStoresAndNotifiesNothing();
    void adjustStock();
    void adjustNothing_data();
    void adjustNothing();
    void deleteOne();
    void deleteMany();
    void writersNeedTheRight();
    void liveProductsFollowWrites();
    void allLiveProductsKeepStorageOrder();
};

void TestProductRepository::newProductGetsInitialLoad_data()
{
    QTest::addColumn<bool>("storedBefore");
    QTest::addColumn<double>("stock");
    // Stock 0 still gets its opening movement, with change 0 and result 0.
    QTest::newRow("new with stock 0") << false << 0.0;
    QTest::newRow("new with stock") << false << 7.0;
    // An id that matches no row must be saved as a new product, not refused or dropped.
    QTest::newRow("id no longer stored") << true << 3.0;
}

void TestProductRepository::newProductGetsInitialLoad()
{
    QFETCH(bool, storedBefore);
    QFETCH(double, stock);
    CatalogFixture f;
    Product product = initProduct();
    product.name = QStringLiteral("Yerba");
    product.barcode = QStringLiteral("779");
    product.price = 10;
    product.stock = stock;
    // The database holds no products yet, so 4242 cannot match a stored row.
    if (storedBefore)
        product.id = 4242;
    // saveProduct() writes the id and syncId back into the caller's object; the checks below read
    // them from there.
    f.catalog().products().saveProduct(product);
    QVERIFY(product.id != kAutoId);
    QVERIFY(product.syncId && !product.syncId->isEmpty());
    const QList<StockMovement> movements = f.movements();
    // A failed QCOMPARE returns from the test, so movements[0] is read only when the list has one
    // element.
    QCOMPARE(movements.size(), 1);
    QCOMPARE(movements[0].description, QString("Carga Inicial de Inventario"));
    QCOMPARE(movements[0].quantityChange, stock);
    QCOMPARE(movements[0].resultingStock, stock);
    // Ties the movement to the saved row. With 4242 the id check above would hold even before the
    // save, so this is the stronger test.
    QCOMPARE(movements[0].productId, product.id);
    QCOMPARE(f.reasons().take(), QStringList{"producto"});
}

void TestProductRepository::editWithoutStockChangeWritesNoMovement()
{
    CatalogFixture f;
    // Stored as synced, so the edit has to clear the flag for the check below to pass.
    Product product = f.storeProduct("Yerba", "779", 5, [](Product &p) { p.isSynced = true; });
    product.price = 12;
    f.catalog().products().saveProduct(product);
    // The stock stays at 5, so not even a "Stock base" is written, although the product has no
    // history yet.
    QVERIFY(f.movements().isEmpty());
    QCOMPARE(f.product(product.id)->isSynced, false);
    QCOMPARE(f.product(product.id)->price, 12.0);
    QCOMPARE(f.reasons().take(), QStringList{"producto"});
}

// Each expected string reads "description change result". Every row saves the product with stock
// 2, so a stored 5 gives a change of -3.
void TestProductRepository::stockChangeIsManualAdjustment_data()
{
    QTest::addColumn<bool>("earlierMovement");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QStringList>("movements");
    // Without history the old stock is recorded first: 5 giving 5, then -3 giving 2. The changes
    // then add up to the stock, 5 - 3 = 2.
    QTest::newRow("first change: the stock base first")
        << false << 5.0 << QStringList{"Stock base 5 5", "Ajuste Manual de Stock -3 2"};
    // A base of 0 would add nothing to the sum, so the change of 2 stands alone.
    QTest::newRow("first change from 0: no base")
        << false << 0.0 << QStringList{"Ajuste Manual de Stock 2 2"};
    QTest::newRow("after an earlier movement")
        << true << 5.0 << QStringList{"Merma 0 5", "Ajuste Manual de Stock -3 2"};
}

void TestProductRepository::stockChangeIsManualAdjustment()
{
    QFETCH(bool, earlierMovement);
    QFETCH(double, stored);
    QFETCH(QStringList, movements);
    CatalogFixture f;
    Product product = f.storeProduct("Yerba", "779", stored);
    if (earlierMovement) {
        // Stored straight into the profile, this gives the product a history without moving its
        // stock: change 0, result 5.
        StockMovement earlier = initStockMovement();
        earlier.productId = product.id;
        earlier.description = QStringLiteral("Merma");
        earlier.quantityChange = 0;
        earlier.resultingStock = stored;
        f.shell().profile().store(earlier);
    }
    product.stock = 2;
    f.catalog().products().saveProduct(product);
    QStringList written;
    double sum = 0;
    for (const StockMovement &m : f.movements()) {
        // arg(double) prints the shortest form, so 5.0 appears as 5 in the expected strings.
        written << QStringLiteral("%1 %2 %3")
                       .arg(m.description)
                       .arg(m.quantityChange)
                       .arg(m.resultingStock);
        sum += m.quantityChange;
        QCOMPARE(m.productId, product.id);
    }
    QCOMPARE(written, movements);
    // The seeded movement brings in no quantity, so with it the changes add up to -3 and not to
    // the stock of 2. The sum is therefore checked only where the repository wrote the whole
    // history.
    if (!earlierMovement)
        QCOMPARE(sum, 2.0);
}

// The local product is a stale copy: it was read before the delete and still counts as live.
// Saving it must throw and must neither revive the row nor change its price or stock.
void TestProductRepository::refusesAProductDeletedMeanwhile()
{
    CatalogFixture f;
    Product product = f.storeProduct("Yerba", "779", 5);
    f.catalog().products().deleteProduct(product.id);
    // Drops the reason left by the delete, so the last check sees only what the refused save
    // recorded.
    f.reasons().take();
    product.price = 150;
    product.stock = 8;
    QVERIFY_THROWS_EXCEPTION(DeletedProductError, f.catalog().products().saveProduct(product));
    // Deleting sets a flag and keeps the row, so the fixture can still read it back.
    const Product back = *f.product(product.id);
    QVERIFY(back.isDeleted);
    QCOMPARE(back.price, 100.0);
    QCOMPARE(back.stock, 5.0);
    QVERIFY(f.movements().isEmpty());
    QVERIFY(f.reasons().take().isEmpty());
}

void TestProductRepository::emptyWooCommerceIdKeepsStored_data()
{
    QTest::addColumn<std::optional<QString>>("given");
    QTest::addColumn<QString>("stored");
    // Absent and empty both mean "keep what is stored"; only a text with content replaces the 55.
    QTest::newRow("absent") << std::optional<QString>() << "55";
    QTest::newRow("empty") << std::optional<QString>("") << "55";
    QTest::newRow("replaced") << std::optional<QString>("77") << "77";
}

void TestProductRepository::emptyWooCommerceIdKeepsStored()
{
    QFETCH(std::optional<QString>, given);
    QFETCH(QString, stored);
    CatalogFixture f;
    Product product = f.storeProduct("Yerba", "779", 0, [](Product &p) { p.wooCommerceId = "55"; });
    product.wooCommerceId = given;
    f.catalog().products().saveProduct(product);
    QCOMPARE(f.product(product.id)->wooCommerceId, stored);
    // The kept id is also written back to the caller's object, which would otherwise still hold
    // the absent or empty value.
    QCOMPARE(product.wooCommerceId, stored);
}

void TestProductRepository::duplicateBarcodeStoresAndNotifiesNothing()
{
    CatalogFixture f;
    const Product first = f.storeProduct("Yerba", "779");
    // Reads the list before the failing save, so the later reads would show a product wrongly
    // added to a list already in use.
    QList<Product> before = f.catalog().liveProducts().value();
    Product second = initProduct();
    second.name = QStringLiteral("Otra");
    second.barcode = QStringLiteral("779");
    second.stock = 3;
    f.reasons().take();
    // Taken after the setup, so the comparison below covers the failing save alone.
    const qint64 changes = f.shell().totalChanges();
    try {
        f.catalog().products().saveProduct(second);
        QFAIL("a second product with the same barcode was stored");
    } catch (const UniqueViolation &e) {
        QCOMPARE(e.index(), QString("Product.barcode"));
    }
    // A failed save must not leave an id in the caller's object, which would then look like a
    // stored product.
    QCOMPARE(second.id, kAutoId);
    QCOMPARE(f.shell().totalChanges(), changes);
    QVERIFY(f.movements().isEmpty());
    QVERIFY(f.reasons().take().isEmpty());
    QCOMPARE(f.catalog().liveProducts().value().size(), before.size());
    QCOMPARE(f.catalog().liveProducts().value().first().id, first.id);
}

// The product has no history, so 5 is recorded as the base before the change of -2 brings the
// stock to 3. Both movements belong to one call and share one reason.
void TestProductRepository::adjustStock()
{
    CatalogFixture f;
    const Product product = f.storeProduct("Yerba", "779", 5);
    f.catalog().products().adjustProductStock(product.id, "Merma: Rotura", -2);
    QCOMPARE(f.product(product.id)->stock, 3.0);
    const QList<StockMovement> movements = f.movements();
    QCOMPARE(movements.size(), 2); // the stock base, then the change
    QCOMPARE(movements[0].description, QString("Stock base"));
    QCOMPARE(movements[1].description, QString("Merma: Rotura"));
    QCOMPARE(movements[1].quantityChange, -2.0);
    QCOMPARE(f.reasons().take(), QStringList{"ajuste de stock"});
}

void TestProductRepository::adjustNothing_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<double>("quantity");
    QTest::newRow("quantity 0") << true << 0.0;
    QTest::newRow("missing product") << false << 2.0;
}

// A quantity of 0 and an unknown id are both accepted without an exception and write nothing, not
// even a "Stock base". The reason is recorded all the same, so a reason does not prove that a row
// changed.
void TestProductRepository::adjustNothing()
{
    QFETCH(bool, existing);
    QFETCH(double, quantity);
    CatalogFixture f;
    const Product product = f.storeProduct("Yerba", "779", 5);
    const qint64 changes = f.shell().totalChanges();
    f.catalog().products().adjustProductStock(existing ? product.id : 999, "Ajuste", quantity);
    QCOMPARE(f.shell().totalChanges(), changes);
    QCOMPARE(f.reasons().take(), QStringList{"ajuste de stock"});
}

void TestProductRepository::deleteOne()
{
    CatalogFixture f;
    const Product product = f.storeProduct("Yerba", "779");
    // Loads the list before the delete, so the delete has to reach a list that is already held.
    QCOMPARE(f.catalog().liveProducts().value().size(), 1);
    f.catalog().products().deleteProduct(product.id);
    QVERIFY(f.product(product.id)->isDeleted);
    QVERIFY(f.catalog().liveProducts().value().isEmpty());
    QCOMPARE(f.reasons().take(), QStringList{"borrado de producto"});
}

void TestProductRepository::deleteMany()
{
    CatalogFixture f;
    const Product a = f.storeProduct("A", "1");
    const Product gone = f.storeProduct("B", "2", 0, [](Product &p) { p.isDeleted = true; });
    // An empty list is the one case here that records no reason.
    f.catalog().products().deleteProducts({});
    QVERIFY(f.reasons().take().isEmpty());

    const qint64 changes = f.shell().totalChanges();
    // One id is already deleted and the other unknown: no row changes, yet the call still records
    // its reason.
    f.catalog().products().deleteProducts({gone.id, 999});
    QCOMPARE(f.shell().totalChanges(), changes);
    QCOMPARE(f.reasons().take(), QStringList{"borrado masivo de productos"});

    // An id that is already deleted does not stop the live one beside it from being deleted.
    f.catalog().products().deleteProducts({a.id, gone.id});
    QVERIFY(f.product(a.id)->isDeleted);
    QCOMPARE(f.reasons().take(), QStringList{"borrado masivo de productos"});
}

// Every writer must refuse a user with the CAJERO role before it changes a row or records a
// reason. The fixture's storeProduct() is not bound by that right, so the setup works under the
// same role.
void TestProductRepository::writersNeedTheRight()
{
    CatalogFixture f(QStringLiteral("CAJERO"));
    Product product = f.storeProduct("Yerba", "779", 5);
    const qint64 changes = f.shell().totalChanges();
    QVERIFY_THROWS_EXCEPTION(MessageError, f.catalog().products().deleteProduct(product.id));
    QVERIFY_THROWS_EXCEPTION(MessageError, f.catalog().products().deleteProducts({product.id}));
    QVERIFY_THROWS_EXCEPTION(MessageError,
                             f.catalog().products().adjustProductStock(product.id, "Rotura", -1));
    // Gives the save a real change to write, so an unchanged counter is due to the refusal.
    product.price = 1;
    QVERIFY_THROWS_EXCEPTION(MessageError, f.catalog().products().saveProduct(product));
    QCOMPARE(f.shell().totalChanges(), changes);
    QCOMPARE(f.reasons().take(), QStringList{});
}

void TestProductRepository::liveProductsFollowWrites()
{
    CatalogFixture f;
    const Product a = f.storeProduct("A", "1");
    const Product c = f.storeProduct("C", "3");
    LiveProducts &live = f.catalog().liveProducts();
    // Loads the list before the signal is connected, so loading is not counted as a change.
    QCOMPARE(live.value().size(), 2);
    int changed = 0;
    connect(&live, &LiveProducts::changed, this, [&] { ++changed; });

    // A rename, an addition and a delete follow, and each must emit changed() once, which makes 3.
    Product renamed = a;
    renamed.name = QStringLiteral("A2");
    f.catalog().products().saveProduct(renamed);
    Product added = initProduct();
    added.name = QStringLiteral("D");
    added.barcode = QStringLiteral("4");
    f.catalog().products().saveProduct(added);
    f.catalog().products().deleteProduct(c.id);

    QCOMPARE(changed, 3);
    // held() is dereferenced without a reload, so the writes must update the held list and not
    // merely discard it. A2 keeps the first place, C is gone and D comes last.
    const QList<Product> products = *live.held();
    QCOMPARE(products.size(), 2);
    QCOMPARE(products[0].name, QString("A2"));
    QCOMPARE(products[1].id, added.id);
}

// Z before A shows that the names are not sorted. The deleted product is left out, and one with a
// companyId is listed like the rest.
void TestProductRepository::allLiveProductsKeepStorageOrder()
{
    CatalogFixture f;
    f.storeProduct("Z", "1");
    f.storeProduct("Borrado", "2", 0, [](Product &p) { p.isDeleted = true; });
    f.storeProduct("A", "3", 0, [](Product &p) { p.companyId = "1"; });
    QList<QString> names;
    for (const Product &p : f.catalog().products().allLiveProducts())
        names.append(p.name);
    QCOMPARE(names, QList<QString>({"Z", "A"}));
}

// Runs on QCoreApplication, so the test needs no display; it would not do for code that creates
// widgets or pixmaps.
QTEST_GUILESS_MAIN(TestProductRepository)
#include "tst_product_repository.moc"
