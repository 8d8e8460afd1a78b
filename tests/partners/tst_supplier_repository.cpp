/*
 * Runs the supplier repository on a fresh SupplierFixture and checks what purchases, supplier
 * edits, deletions and payments leave behind. A test stores suppliers and products through the
 * fixture, calls the repository, often with a request built by purchase(), and reads the rows
 * back. Beside the rows, tests look at two side effects: the reasons recorded for a write, which
 * take() hands over and clears, and the cached holders of the catalogue, suppliers and treasury. A
 * holder is read once before the write, so that there is a value to refresh or drop. Refusals are
 * compared by their exact text through refusal().
 */
#include "SupplierFixture.h"

#include "support/FixedClock.h"

#include "data/MessageError.h"
#include "data/storage/DatabaseError.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace {

// Shared by the fixed clocks, the expected automatic barcode and the due date window, so the
// expected values do not depend on the day of the run.
const DateTime kNow = DateTime::fromLocal(2026, 6, 10, 15, 0);

// The days become whole seconds before they become microseconds, so parts of a second are cut off.
// 7.0 gives 604800 s, and a negative count gives a moment before kNow.
DateTime daysFromNow(double days)
{
    return kNow.addMicroseconds(qint64(days * 24 * 3600) * 1000000);
}

// The message of the refusal that fn throws, or nothing.
template<typename F>
std::optional<QString> refusal(F &&fn)
{
    // Catches MessageError alone. Another exception, such as a database error, leaves the function
    // and fails the test instead of passing for a refusal.
    try {
        fn();
    } catch (const MessageError &e) {
        return e.message();
    }
    // An empty optional never equals an optional that holds a text, so a call that was wrongly
    // accepted fails the comparison.
    return std::nullopt;
}

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test builds its own fixture, so no rows are shared between tests or
// between data rows.
class TestSupplierRepository : public QObject
{
    Q_OBJECT

    PurchaseRequest purchase(const Supplier &supplier, QList<PurchaseItem> lines,
                             const QString &method = QStringLiteral("Contado"), double total = 0)
    {
        // The total is taken as given and not summed from the lines, so a test that looks at the
        // balance or the order total must pass one that fits. Callers keep the request in a
        // variable because registerPurchase also writes to it.
        PurchaseRequest request;
        request.supplier = supplier;
        request.lines = std::move(lines);
        request.paymentMethod = method;
        request.total = total;
        return request;
    }

private Q_SLOTS:
    void knownProductTakesStockCostAndMovement()
    {
        SupplierFixture f;
        // The clock is replaced for the life of this object, so it has to stand before the
        // purchase is booked.
        FixedClock clock(kNow);
        const Supplier s = f.storeSupplier(QStringLiteral("Molinos Norte"));
        const Product yerba = f.storeProduct(QStringLiteral("Yerba"), QStringLiteral("779"), 10,
                                             [](Product &p) { p.costPrice = 100; });
        PurchaseRequest request = purchase(s, {line(yerba.id, QStringLiteral("Yerba"), 120, 5)});
        f.repository().registerPurchase(request);

        const Product back = *f.product(yerba.id);
        // 10 in stock plus 5 bought gives 15, while the cost is replaced by the new 120 and not
        // averaged with the old 100.
        QCOMPARE(back.stock, 15.0);
        QCOMPARE(back.costPrice, std::optional<double>(120));
        QCOMPARE(back.supplierName, std::optional<QString>(QStringLiteral("Molinos Norte")));
        // The purchase must leave the product marked as not synced, because its stock, cost and
        // supplier name have changed.
        QVERIFY(!back.isSynced);
        const QList<StockMovement> movements = f.movements();
        // Storing a product writes no movement by itself. The base row appears with the first
        // booked change, which is why one purchase gives two rows and the purchase is at index 1.
        QCOMPARE(movements.size(), 2); // the stock base, then the purchase
        QCOMPARE(movements[1].quantityChange, 5.0);
        QCOMPARE(movements[1].resultingStock, 15.0);
        QCOMPARE(movements[1].description,
                 QStringLiteral("Compra a Proveedor: Molinos Norte (Comp: S/N)"));
        // The comparison is with the whole list, so it also proves that the purchase reports one
        // reason and not one for each row it writes.
        QCOMPARE(f.reasons().take(), QStringList{QStringLiteral("compra a proveedor")});
    }

    // The catalogue's holders of the products a purchase wrote are read again.
    void bookedPurchaseRefreshesTheProductHolders()
    {
        SupplierFixture f;
        const Supplier s = f.storeSupplier(QStringLiteral("Molinos Norte"));
        const Product yerba = f.storeProduct(QStringLiteral("Yerba"), QStringLiteral("779"), 10);
        // The references are kept across the purchase, so the test sees the same holders change,
        // as an open view would, and not holders fetched afterwards.
        StateHolder<QList<PurchaseOrder>> &history = f.catalog().productPurchaseHistory().of(yerba.id);
        StateHolder<QList<StockMovement>> &movements = f.catalog().productStockMovements().of(yerba.id);
        // This first reading puts an empty list in each holder. Without it the later value() could
        // be a first load and would prove nothing about refreshing.
        QVERIFY(history.value().isEmpty());
        QVERIFY(movements.value().isEmpty());
        PurchaseRequest request = purchase(s, {line(yerba.id, QStringLiteral("Yerba"), 120, 5)});
        f.repository().registerPurchase(request);
        QCOMPARE(history.value().size(), 1);
        QCOMPARE(movements.value().size(), 2); // the stock base and the purchase
    }

    // Covers lines without a product id, which are matched by name. Outer spaces and letter case
    // do not count, accents do, and a deleted product is not matched, so a new one is created
    // beside it.
    void lineFindsItsProduct_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("storedDeleted");
        QTest::addColumn<QString>("lineName");
        QTest::addColumn<bool>("updatesStored");

        QTest::newRow("other letter case") << "Harina 000" << false << "  HARINA 000 " << true;
        QTest::newRow("other accent") << "Azucar" << false << "Azúcar" << false;
        QTest::newRow("deleted by name") << "Arroz" << true << "Arroz" << false;
    }

    void lineFindsItsProduct()
    {
        QFETCH(QString, stored);
        QFETCH(bool, storedDeleted);
        QFETCH(QString, lineName);
        QFETCH(bool, updatesStored);
        SupplierFixture f;
        const Supplier s = f.storeSupplier(QStringLiteral("Molinos"));
        const Product p = f.storeProduct(stored, QStringLiteral("1"), 2,
                                         [&](Product &x) { x.isDeleted = storedDeleted; });
        PurchaseRequest request = purchase(s, {line(std::nullopt, lineName, 10, 3)});
        f.repository().registerPurchase(request);

        // A match raises the stored product from 2 to 5. Without a match it stays at 2 and the 3
        // units go to the new product.
        QCOMPARE(f.product(p.id)->stock, updatesStored ? 5.0 : 2.0);
        // The count includes deleted rows, so the "deleted by name" row also expects 2: the old
        // deleted product and the new one.
        QCOMPARE(productCollection(f.db()).count(), updatesStored ? 1 : 2);
        // In a fresh database the product created by the purchase gets the id after p, so p.id + 1
        // identifies it.
        QCOMPARE(f.orders().first().items.first().productId,
                 std::optional<qint64>(updatesStored ? p.id : p.id + 1));
    }

    // Mixes a known product with unknown names, two of which differ just in spaces and case. The
    // second one must find the product that the first one has created within the same purchase.
    void newProductIsCreatedAndKeptOnTheOrderLine()
    {
        SupplierFixture f;
        // Needed for the barcode check below, which contains the time in milliseconds.
        FixedClock clock(kNow);
        const Supplier s = f.storeSupplier(QStringLiteral("Molinos"));
        const Product known = f.storeProduct(QStringLiteral("Yerba"), QStringLiteral("1"));
        PurchaseRequest request = purchase(s,
                                           {line(known.id, QStringLiteral("Yerba"), 10, 1),
                                            line(std::nullopt, QStringLiteral(" Fideos "), 1000, 4),
                                            line(std::nullopt, QStringLiteral("fideos"), 1000, 2),
                                            line(std::nullopt, QStringLiteral("Sal"), 50, 1)});
        f.repository().registerPurchase(request);

        const QList<Product> products = productCollection(f.db()).query().all();
        QCOMPARE(products.size(), 3); // two "Fideos" lines make one product
        // Index 0 is "Yerba", stored before the purchase. The new products follow in the order of
        // their lines, so "Fideos" is 1 and "Sal" is 2.
        const Product &fideos = products[1];
        // The name is stored trimmed and in the spelling of the first line, not in that of the
        // later "fideos".
        QCOMPARE(fideos.name, QStringLiteral("Fideos"));
        // The sale price is derived from the cost: 1000 plus 30 % is 1300.
        QCOMPARE(fideos.price, 1300.0);
        QCOMPARE(fideos.costPrice, std::optional<double>(1000));
        QCOMPARE(fideos.vatRate, 21.0);
        QCOMPARE(fideos.unitOfMeasure, QStringLiteral("Unidad"));
        QCOMPARE(fideos.companyId, QStringLiteral("1"));
        // Both lines add to the same product: 4 + 2 = 6.
        QCOMPARE(fideos.stock, 6.0);
        QCOMPARE(fideos.barcode,
                 QStringLiteral("AUTO-%1-1").arg(kNow.toLocalQDateTime().toMSecsSinceEpoch()));
        // The new product must already carry a sync id when it is stored.
        QVERIFY(!fideos.syncId.value_or(QString()).isEmpty());
        QCOMPARE(products[2].price, 65.0); // the cost plus 30 %
        QCOMPARE(products[2].costPrice, std::optional<double>(50));

        const QList<PurchaseItem> stored = f.orders().first().items;
        // The order keeps its two separate lines, and both point to the one new product.
        QCOMPARE(stored[1].productId, std::optional<qint64>(fideos.id));
        QCOMPARE(stored[2].productId, std::optional<qint64>(fideos.id));
        // registerPurchase writes the found or created id back into the caller's request, so the
        // caller can go on with the ids without reading the order again.
        QCOMPARE(request.lines[1].productId, std::optional<qint64>(fideos.id));
    }

    // The columns stock and storedCost hold the expected state after a purchase for a product that
    // starts with 10 units at a cost of 100.
    void costAndQuantityRules_data()
    {
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("stock");
        QTest::addColumn<double>("storedCost");
        QTest::addColumn<int>("movements");

        QTest::newRow("a new cost") << 150.0 << 2.0 << 12.0 << 150.0 << 2;
        // Quantities may be fractions: 10 + 0.5 must stay 10.5 and not be rounded. The cost equals
        // the stored one here, and the stock movement is written all the same.
        QTest::newRow("half a kilo") << 100.0 << 0.5 << 10.5 << 100.0 << 2;
    }

    void costAndQuantityRules()
    {
        QFETCH(double, cost);
        QFETCH(double, quantity);
        QFETCH(double, stock);
        QFETCH(double, storedCost);
        QFETCH(int, movements);
        SupplierFixture f;
        const Supplier s = f.storeSupplier(QStringLiteral("Molinos"));
        const Product p = f.storeProduct(QStringLiteral("Queso"), QStringLiteral("1"), 10,
                                         [](Product &x) { x.costPrice = 100; });
        PurchaseRequest request = purchase(s,
                                           {line(p.id, QStringLiteral("Queso"), cost, quantity)});
        f.repository().registerPurchase(request);
        QCOMPARE(f.product(p.id)->stock, stock);
        QCOMPARE(f.product(p.id)->costPrice, std::optional<double>(storedCost));
        // Both rows expect 2 movements, the stock base and the purchase.
        QCOMPARE(f.movements().size(), movements);
    }

    void newSalePriceIsApplied()
    {
        SupplierFixture f;
        const Supplier s = f.storeSupplier(QStringLiteral("Molinos"));
        const Product p = f.storeProduct(QStringLiteral("Queso"), QStringLiteral("1"), 1);
        PurchaseRequest request = purchase(s, {line(p.id, QStringLiteral("Queso"), 80, 1)});
        // Sale prices are keyed by product id and stored as given. The 30 % over cost is not used
        // here: a cost of 80 would give 104, but 175.5 is expected.
        request.newSalePrices.insert(p.id, 175.5);
        f.repository().registerPurchase(request);
        QCOMPARE(f.product(p.id)->price, 175.5);
    }

    // The supplier starts with a balance of 500 and the purchase totals 1000. Just "Cuenta
    // Corriente" adds it to the debt, giving 1500; the other two methods leave 500.
    void currentAccountChargesTheSupplier_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<double>("balance");
        QTest::newRow("Cuenta Corriente") << "Cuenta Corriente" << 1500.0;
        QTest::newRow("Contado") << "Contado" << 500.0;
        QTest::newRow("Transferencia") << "Transferencia" << 500.0;
    }

    void currentAccountChargesTheSupplier()
    {
        QFETCH(QString, method);
        QFETCH(double, balance);
        SupplierFixture f;
        const Supplier s = f.storeSupplier(QStringLiteral("Molinos"), 500);
        const Product p = f.storeProduct(QStringLiteral("Queso"), QStringLiteral("1"));
        // Loads the holder before the spy is attached, so the signal counted below comes from the
        // purchase and not from a first load.
        f.treasury().supplierDebts().value();
        QSignalSpy debts(&f.treasury().supplierDebts(), &StateHolderBase::changed);
        // The total of 1000 matches the line, 10 units at 100, and is the amount that a current
        // account purchase charges.
        PurchaseRequest request = purchase(s, {line(p.id, QStringLiteral("Queso"), 100, 10)},
                                           method, 1000);
        f.repository().registerPurchase(request);
        QCOMPARE(f.supplier(s.id)->balance, balance);
        QCOMPARE(f.orders().first().total, 1000.0);
        QCOMPARE(f.orders().first().paymentMethod, method);
        // The debts holder changes once for every payment method, also where the balance stays at
        // 500.
        QCOMPARE(debts.count(), 1);
    }

    // The first column chooses which stored product the last line uses; "deleted" and "variants"
    // are keys for that choice and not product names. Each row has one fault and names the exact
    // text expected for it.
    void refusedLinesStoreNothing_data()
    {
        QTest::addColumn<QString>("lastLine");
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("message");
        QTest::newRow("deleted product by id")
            << "deleted" << 10.0 << 1.0
            << "El producto \"Viejo\" fue eliminado del catálogo: quitá la línea.";
        QTest::newRow("variant product without variant")
            << "variants" << 10.0 << 1.0 << "Elegí la variante de \"Remera\".";
        QTest::newRow("negative quantity")
            << "Queso" << 100.0 << -5.0 << "La cantidad de \"Queso\" debe ser mayor que 0.";
        QTest::newRow("quantity 0")
            << "Queso" << 100.0 << 0.0 << "La cantidad de \"Queso\" debe ser mayor que 0.";
        QTest::newRow("negative cost")
            << "Queso" << -100.0 << 5.0 << "El costo de \"Queso\" debe ser mayor que 0.";
        QTest::newRow("cost 0") << "Queso" << 0.0 << 5.0
                                << "El costo de \"Queso\" debe ser mayor que 0.";
        // Comparisons with NaN are false, so a check written as cost <= 0 would let this value
        // pass. The row makes sure that a cost must be proved greater than 0.
        QTest::newRow("cost not a number")
            << "Queso" << std::nan("") << 5.0 << "El costo de \"Queso\" debe ser mayor que 0.";
    }

    // The faulty line comes last, after a known product and a new one that are both valid. This
    // shows that a refusal leaves nothing of the earlier lines behind.
    void refusedLinesStoreNothing()
    {
        QFETCH(QString, lastLine);
        QFETCH(double, cost);
        QFETCH(double, quantity);
        QFETCH(QString, message);
        SupplierFixture f;
        const Supplier s = f.storeSupplier(QStringLiteral("Molinos"), 100);
        const Product ok = f.storeProduct(QStringLiteral("Queso"), QStringLiteral("1"), 3);
        const Product deleted = f.storeProduct(QStringLiteral("Viejo"), QStringLiteral("2"), 1,
                                               [](Product &p) { p.isDeleted = true; });
        const Product shirt = f.storeProduct(QStringLiteral("Remera"), QStringLiteral("3"), 0,
                                             [](Product &p) {
                                                 // The product has a variant, but the purchase line
                                                 // below sets no variantSku, and that is the reason
                                                 // for its refusal.
                                                 p.hasVariants = true;
                                                 ProductVariant v = initProductVariant();
                                                 v.name = QStringLiteral("M");
                                                 v.sku = QStringLiteral("R-M");
                                                 p.variants = QList<ProductVariant>{v};
                                             });
        // All three choices are const products that outlive the request, so the reference binds to
        // the chosen one without a copy.
        const Product &last = lastLine == QLatin1String("deleted")    ? deleted
                              : lastLine == QLatin1String("variants") ? shirt
                                                                      : ok;
        // Paid by current account with a total, so a charge made before the refusal would show in
        // the supplier's balance of 100.
        PurchaseRequest request = purchase(s,
                                           {line(ok.id, QStringLiteral("Queso"), 10, 2),
                                            line(std::nullopt, QStringLiteral("Nuevo"), 10, 2),
                                            line(last.id, last.name, cost, quantity)},
                                           kCurrentAccount, 20 + 20 + cost * quantity);
        QCOMPARE(refusal([&] { f.repository().registerPurchase(request); }),
                 std::optional<QString>(message));
        // The three are the products stored above, the deleted one included.
        QCOMPARE(productCollection(f.db()).count(), 3); // "Nuevo" was not kept
        QVERIFY(f.orders().isEmpty());
        QVERIFY(f.movements().isEmpty());
        QCOMPARE(f.product(ok.id)->stock, 3.0);
        QCOMPARE(f.supplier(s.id)->balance, 100.0);
        // A refused purchase must not report a reason either, since nothing was written.
        QVERIFY(f.reasons().take().isEmpty());
    }

    // The purchase line names its variant by sku. The 4 units go to "R-L", 3 + 4 = 7, while "R-M"
    // stays at 2.
    void variantLineRaisesItsVariant()
    {
        SupplierFixture f;
        const Supplier s = f.storeSupplier(QStringLiteral("Textil"));
        const Product shirt = f.storeProduct(QStringLiteral("Remera"), QStringLiteral("3"), 5,
                                             [](Product &p) {
                                                 p.hasVariants = true;
                                                 ProductVariant m = initProductVariant();
                                                 m.sku = QStringLiteral("R-M");
                                                 m.stock = 2;
                                                 ProductVariant l = initProductVariant();
                                                 l.sku = QStringLiteral("R-L");
                                                 l.stock = 3;
                                                 p.variants = QList<ProductVariant>{m, l};
                                             });
        PurchaseItem item = line(shirt.id, QStringLiteral("Remera"), 50, 4);
        item.variantSku = QStringLiteral("R-L");
        PurchaseRequest request = purchase(s, {item});
        f.repository().registerPurchase(request);
        const Product back = *f.product(shirt.id);
        QCOMPARE(back.variants->at(0).stock, 2.0);
        QCOMPARE(back.variants->at(1).stock, 7.0);
        // The product's own stock follows the sum of its variants: 2 + 7 = 9, up from 5.
        QCOMPARE(back.stock, 9.0);
        // The sku is kept on both the movement and the order line, so each can be traced to the
        // variant and not just to the product.
        QCOMPARE(f.movements().last().variantSku, std::optional<QString>(QStringLiteral("R-L")));
        QCOMPARE(f.orders().first().items.first().variantSku,
                 std::optional<QString>(QStringLiteral("R-L")));
    }

    // The fixture runs with a role that may not manage suppliers. Its own store functions still
    // work, so the supplier can be prepared before the refused calls.
    void writesNeedTheManageRight()
    {
        SupplierFixture f(QStringLiteral("CONTADOR"));
        const Supplier s = f.storeSupplier(QStringLiteral("Molinos"));
        const QString text =
            QStringLiteral("Tu usuario no tiene permiso para gestionar proveedores y compras.");
        PurchaseRequest request = purchase(s, {line(std::nullopt, QStringLiteral("Nuevo"), 10, 1)});
        Supplier edited = s;
        // Taken after the setup, so the stored supplier is not counted. An equal number at the end
        // shows that none of the four calls changed a row.
        const qint64 before = f.shell().totalChanges();
        QCOMPARE(refusal([&] { f.repository().registerPurchase(request); }),
                 std::optional<QString>(text));
        QCOMPARE(refusal([&] { f.repository().saveSupplier(edited); }),
                 std::optional<QString>(text));
        QCOMPARE(refusal([&] { f.repository().deleteSupplier(s.id); }),
                 std::optional<QString>(text));
        QCOMPARE(refusal([&] { f.repository().deleteSuppliers({s.id}); }),
                 std::optional<QString>(text));
        QCOMPARE(f.shell().totalChanges(), before);
    }

    // A supplier form may hold old values, so saving an existing supplier must not touch the
    // balance or the deletion mark. Those change through purchases, payments and the delete calls.
    void saveKeepsStoredBalanceAndDeletion()
    {
        SupplierFixture f;
        Supplier stored = f.storeSupplier(QStringLiteral("Molinos"), 700);
        Supplier edited = stored;
        edited.balance = 0;
        edited.isDeleted = true;
        edited.phone = QStringLiteral("221");
        // Loads the list of live suppliers so that held() can later show that the save dropped it.
        f.suppliers().liveSuppliers().value();
        f.repository().saveSupplier(edited);
        const Supplier back = *f.supplier(stored.id);
        // The edited copy says balance 0 and deleted, yet 700 and not deleted must remain; the
        // phone is the edit that goes through.
        QCOMPARE(back.balance, 700.0);
        QVERIFY(!back.isDeleted);
        QCOMPARE(back.phone, std::optional<QString>(QStringLiteral("221")));
        QCOMPARE(back.syncId, stored.syncId);
        QVERIFY(!f.suppliers().liveSuppliers().held());
        QCOMPARE(f.reasons().take(), QStringList{QStringLiteral("proveedor")});

        Supplier fresh = initSupplier();
        fresh.name = QStringLiteral("Nuevo");
        fresh.documentNumber = QStringLiteral("30-1");
        f.repository().saveSupplier(fresh);
        // Saving a new supplier writes the assigned id and sync id into the caller's object, so it
        // has to be a variable that can be changed.
        QVERIFY(fresh.id != kAutoId);
        QVERIFY(!fresh.syncId.value_or(QString()).isEmpty());
    }

    // Deleting marks the row and keeps it in the table, so its document number still counts for
    // the unique index and cannot be used again.
    void duplicateDocumentFailsAlsoForADeletedSupplier()
    {
        SupplierFixture f;
        Supplier gone = f.storeSupplier(QStringLiteral("Viejo"), 0, QStringLiteral("20-1"));
        f.repository().deleteSupplier(gone.id);
        Supplier fresh = initSupplier();
        fresh.name = QStringLiteral("Nuevo");
        fresh.documentNumber = QStringLiteral("20-1");
        try {
            f.repository().saveSupplier(fresh);
            // Reached when the save is accepted. QFAIL ends the test here, so a missing exception
            // cannot pass unnoticed.
            QFAIL("saved a duplicate document");
        } catch (const UniqueViolation &e) {
            QCOMPARE(e.index(), QStringLiteral("Supplier.documentNumber"));
        }
    }

    void deleteSuppliersWritesOnlyLiveOnes()
    {
        SupplierFixture f;
        const Supplier a = f.storeSupplier(QStringLiteral("A"));
        const Supplier b = f.storeSupplier(QStringLiteral("B"));
        f.repository().deleteSupplier(b.id);
        const DateTime bStamp = f.supplier(b.id)->lastUpdated;
        // Clears the reason left by deleting b, so the next check sees just what the empty call
        // reports.
        f.reasons().take();
        f.repository().deleteSuppliers({});
        QVERIFY(f.reasons().take().isEmpty());
        // Mixes a live supplier, a deleted one and an id that does not exist. The last two are
        // skipped without an error, and the batch reports a single reason.
        f.repository().deleteSuppliers({a.id, b.id, 999});
        QVERIFY(f.supplier(a.id)->isDeleted);
        // An unchanged stamp shows that the supplier already deleted was not written a second
        // time.
        QCOMPARE(f.supplier(b.id)->lastUpdated, bStamp);
        QCOMPARE(f.reasons().take(), QStringList{QStringLiteral("proveedores eliminados")});
        QVERIFY(f.repository().liveSuppliers().isEmpty());
    }

    void paymentsGoThroughTheTreasuryWriter()
    {
        SupplierFixture f;
        const Supplier s = f.storeSupplier(QStringLiteral("Molinos"), 300);
        // 500 is more than the 300 owed, and the message shows the debt with two decimals. An
        // amount of 0 has its own message, and neither attempt may leave a payment row.
        QCOMPARE(refusal([&] { f.repository().paySupplier(s.id, 500, std::nullopt); }),
                 std::optional<QString>(
                     QStringLiteral("El monto supera el saldo pendiente ($300.00).")));
        QCOMPARE(refusal([&] { f.repository().paySupplier(s.id, 0, std::nullopt); }),
                 std::optional<QString>(QStringLiteral("Ingrese un importe válido")));
        QVERIFY(f.payments().isEmpty());

        // These three readings fill the holders that a payment affects, so that the checks at the
        // end can see them dropped.
        f.suppliers().payments().of(s.id).value();
        f.suppliers().duePurchases().value();
        f.treasury().shiftTotals().value();
        f.repository().paySupplier(s.id, 300, QStringLiteral("Transferencia"));
        // Paying exactly what is owed is allowed: 300 - 300 leaves 0. The limit refuses only
        // larger amounts.
        QCOMPARE(f.supplier(s.id)->balance, 0.0);
        QCOMPARE(f.payments().size(), 1);
        QCOMPARE(f.payments().first().note,
                 std::optional<QString>(QStringLiteral("Transferencia")));
        QVERIFY(!f.suppliers().payments().of(s.id).held());
        QVERIFY(!f.suppliers().duePurchases().held());
        QVERIFY(!f.treasury().shiftTotals().held());
    }

    // The window is open on the past side and ends before 7 days: 6 days ahead is listed, exactly
    // 7 is not, and an order a year overdue still is. A supplier who owes just 0.01 counts as
    // settled, even with an order due in 2 days.
    void duePurchasesWindowAndSettledSuppliers_data()
    {
        QTest::addColumn<double>("dueInDays");
        QTest::addColumn<double>("balance");
        QTest::addColumn<bool>("listed");
        QTest::newRow("in 6 days") << 6.0 << 100.0 << true;
        QTest::newRow("in exactly 7 days") << 7.0 << 100.0 << false;
        QTest::newRow("a year ago") << -365.0 << 100.0 << true;
        QTest::newRow("settled supplier") << 2.0 << 0.01 << false;
    }

    void duePurchasesWindowAndSettledSuppliers()
    {
        QFETCH(double, dueInDays);
        QFETCH(double, balance);
        QFETCH(bool, listed);
        SupplierFixture f;
        const Supplier s = f.storeSupplier(QStringLiteral("Molinos"), balance);
        PurchaseOrder order;
        order.date = kNow;
        order.supplierId = s.id;
        order.supplierName = s.name;
        order.paymentMethod = kCurrentAccount;
        order.total = 100;
        order.dueDate = daysFromNow(dueInDays);
        // Stored directly and not through registerPurchase, so the due date and the supplier's
        // balance can be set independently of each other.
        f.shell().profile().store(order);
        QCOMPARE(f.repository().duePurchases(kNow).size(), listed ? 1 : 0);
    }

    // Products are listed when their stock is at or below their minimum: 4 of 10 and 10 of 10
    // count, 11 of 10 does not. Products without a minimum, deleted ones and those whose supplier
    // name differs in letter case are left out.
    void lowStockProductsOfTheSupplier()
    {
        SupplierFixture f;
        const auto stored = [&](const QString &name, const QString &supplier, double stock,
                                std::optional<double> min, bool deleted = false) {
            // The name is also passed as the second argument, which gives every product its own
            // value there.
            return f.storeProduct(name, name, stock, [&](Product &p) {
                p.supplierName = supplier;
                p.minStock = min;
                p.isDeleted = deleted;
            });
        };
        const Product low = stored(QStringLiteral("Harina"), QStringLiteral("Molinos Norte"), 4,
                                   10);
        stored(QStringLiteral("Sobra"), QStringLiteral("Molinos Norte"), 11, 10);
        stored(QStringLiteral("SinMinimo"), QStringLiteral("Molinos Norte"), 0, std::nullopt);
        stored(QStringLiteral("Minúscula"), QStringLiteral("molinos norte"), 0, 10);
        stored(QStringLiteral("Borrado"), QStringLiteral("Molinos Norte"), 0, 10, true);
        const Product equal = stored(QStringLiteral("Justo"), QStringLiteral("Molinos Norte"), 10,
                                     10);
        const QList<Product> products =
            f.repository().lowStockProductsOfSupplier(QStringLiteral("Molinos Norte"));
        QCOMPARE(products.size(), 2);
        QCOMPARE(products[0].id, low.id);
        QCOMPARE(products[1].id, equal.id);
    }
};

// The guiless main creates a QCoreApplication, so these tests need no display. The moc file
// follows because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSupplierRepository)
#include "tst_supplier_repository.moc"
