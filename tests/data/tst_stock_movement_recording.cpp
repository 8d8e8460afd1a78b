// recordStockMovement: the movement, the "Stock base" before a product's first movement, and
// the ledger that other computers add up.
#include "support/FixedClock.h"
#include "support/ProductSamples.h"
#include "support/ProfileDatabaseTest.h"

#include "data/ProductQueries.h"
#include "data/StockMovementQueries.h"
#include "data/StockMovementRecording.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// The stock base of this product has the syncId "base-p1", which the tests spell out as a literal.
// Changing this value means changing those literals too.
const QString kSyncId = QStringLiteral("p1");

// The product is not stored yet. The barcode is the same on each call, so tests that store several
// products give the others a barcode of their own.
Product newProduct(double stock, std::optional<QString> syncId = kSyncId)
{
    Product p = initProduct();
    p.barcode = QStringLiteral("7790001");
    p.companyId = companyIdValue();
    p.name = QStringLiteral("Yerba 1 kg");
    p.price = 1500;
    p.stock = stock;
    p.syncId = syncId;
    return p;
}

// Accepts lower-case hexadecimal in the 8-4-4-4-12 form, with 4 as the version digit and 8, 9, a
// or b as the variant digit. An absent text gives false. The expression is static, so it is built
// once.
bool isUuidV4(const std::optional<QString> &text)
{
    static const QRegularExpression form(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    return text && form.match(*text).hasMatch();
}

} // namespace

// The tests change a product's stock in memory, call recordStockMovement inside a write, then read
// both the product and its movements back. The order of the movements matters: a base has to come
// before the change that caused it.
class TestStockMovementRecording : public ProfileDatabaseTest
{
    Q_OBJECT

private:
    Collection<StockMovement> movements() { return stockMovementCollection(db()); }

    // Changes the stock the way the callers do, then records it in its own transaction.
    void record(Product &p, double change, const QString &reason = QStringLiteral("Venta"),
                const StockMovementOrigin &origin = {})
    {
        // The stock has to be changed before the call, because recordStockMovement receives the
        // stock afterwards and the change. The stock before follows from these two: 8 after a
        // change of -2 means 10 before.
        p.stock += change;
        db().write([&](WriteTxn &txn) { recordStockMovement(txn, change, reason, p, origin); });
    }

    // The product's movements in the order they were stored.
    QList<StockMovement> movementsOf(const Product &p)
    {
        // The search goes by the product's id, so it also finds movements without a productSyncId.
        // The product must have been stored first.
        QList<StockMovement> list = filterStockMovementsByProductId(movements().query(), p.id).all();
        // Automatic ids rise as records are stored, so sorting by id gives the storing order that
        // the tests index into.
        std::sort(list.begin(), list.end(), [](const auto &a, const auto &b) { return a.id < b.id; });
        return list;
    }

    // A movement the way the product editor writes it: no syncId and no productSyncId.
    void editorMovement(const Product &p, double change)
    {
        StockMovement m = initStockMovement();
        m.productId = p.id;
        m.productName = p.name;
        m.quantityChange = change;
        // Takes the product's stock as it is, so the caller has to set the new stock before
        // calling.
        m.resultingStock = p.stock;
        m.description = QStringLiteral("Carga Inicial de Inventario");
        m.date = DateTime::now();
        store(m);
    }

    // A movement stored by the sync pull: named by the product's syncId, already synced.
    void pulledMovement(const Product &p, double change, const QString &syncId, const QString &description)
    {
        // Adds the movement without touching the product. A caller that imitates a pull has to
        // store the product's new stock itself.
        StockMovement m = initStockMovement();
        m.productId = p.id;
        m.productSyncId = p.syncId;
        m.productName = p.name;
        m.quantityChange = change;
        m.resultingStock = p.stock;
        m.description = description;
        m.date = DateTime::now();
        m.syncId = syncId;
        m.sourceMachineId = QStringLiteral("WIN-0A1B-2C3D-4E5F");
        m.isSynced = true;
        store(m);
    }

private Q_SLOTS:
    void changeOfZeroStoresNothing()
    {
        // The product is stored at 8:00 and the clock then moves on by 60,000,000 microseconds,
        // one minute. If a change of zero stored the product again, lastUpdated could show 8:01
        // and isSynced could be cleared.
        FixedClock clock(DateTime::fromLocal(2026, 12, 1, 8));
        Product p = newProduct(10);
        p.isSynced = true;
        p = store(p);
        clock.advanceMicroseconds(60'000'000);
        record(p, 0);
        const Product back = *productCollection(db()).get(p.id);
        QVERIFY(back.isSynced && p.isSynced);
        QCOMPARE(back.lastUpdated, DateTime::fromLocal(2026, 12, 1, 8));
        QCOMPARE(movements().count(), 0);
    }

    void firstMovementIsPrecededByTheStockBefore_data()
    {
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("change");
        QTest::newRow("sale from 10") << 10.0 << -2.0;
        // With nothing in stock beforehand there is nothing for a base to state, so just the
        // purchase itself is expected.
        QTest::newRow("purchase from 0: no base") << 0.0 << 2.0;
        // From 1 unit a change of -3 leaves -2. The stock is allowed to go below zero, and the
        // base still states the 1 unit.
        QTest::newRow("sale into negative stock") << 1.0 << -3.0;
        QTest::newRow("fractional") << 2.5 << -0.75;
    }

    void firstMovementIsPrecededByTheStockBefore()
    {
        QFETCH(double, before);
        QFETCH(double, change);
        const DateTime now = DateTime::fromLocal(2026, 12, 31, 18, 45, 1, 250001);
        // The product is built five microseconds before the call, so a lastUpdated equal to now
        // has to come from the call.
        FixedClock clock(now.addMicroseconds(-5));
        Product p = newProduct(before); // not stored yet: the call stores it
        clock.set(now);
        record(p, change, QStringLiteral("Venta"),
               {.originSaleSyncId = QStringLiteral("sale-1"), .variantSku = std::nullopt});

        // The id was assigned inside the call and written back into the caller's product, which
        // movementsOf needs below.
        QVERIFY(p.id != kAutoId);
        const Product stored = *productCollection(db()).get(p.id);
        QCOMPARE(stored.stock, before + change);
        QVERIFY(!stored.isSynced);
        QCOMPARE(stored.lastUpdated, now);

        const QList<StockMovement> list = movementsOf(p);
        // A stock of 10 gives a base of 10 followed by the sale of -2, adding up to 8. A stock of
        // 0 gives the one movement.
        QCOMPARE(list.size(), before == 0 ? 1 : 2);
        if (before != 0) {
            const StockMovement &base = list.first();
            QCOMPARE(base.syncId, std::optional<QString>(QStringLiteral("base-p1")));
            QCOMPARE(base.description, QStringLiteral("Stock base"));
            QCOMPARE(base.quantityChange, before);
            QCOMPARE(base.resultingStock, before);
            QCOMPARE(base.productSyncId, std::optional<QString>(kSyncId));
            // The base states what was there before the sale, so it carries neither the sale's
            // origin nor a variant, although the call was given an origin.
            QVERIFY(!base.originSaleSyncId && !base.variantSku && !base.sourceMachineId);
            QVERIFY(!base.isSynced && !base.isDeleted);
            QCOMPARE(base.date, now);
            QCOMPARE(base.lastUpdated, now);
        }
        // The change itself is stored last. When no base was written it is also the first movement
        // in the list.
        const StockMovement &m = list.last();
        // The change gets a random syncId, unlike the base, whose syncId is built from the
        // product's.
        QVERIFY(isUuidV4(m.syncId));
        QCOMPARE(m.description, QStringLiteral("Venta"));
        QCOMPARE(m.quantityChange, change);
        QCOMPARE(m.resultingStock, before + change);
        QCOMPARE(m.originSaleSyncId, std::optional<QString>(QStringLiteral("sale-1")));
        QCOMPARE(m.productId, p.id);
        QCOMPARE(m.productName, p.name);
        QCOMPARE(m.productSyncId, std::optional<QString>(kSyncId));
        QVERIFY(!m.variantSku && !m.sourceMachineId && !m.isSynced && !m.isDeleted);
        QCOMPARE(m.date, now);
        QCOMPARE(m.lastUpdated, now);
    }

    // The second call has to see the movements that the first one wrote in the still open
    // transaction. Otherwise it would add a second base with the same syncId. The ledger reads 10,
    // -1, -2, which gives the final 7.
    void twoLinesOfOneProductInOneTransactionGiveOneBase()
    {
        Product p = newProduct(10);
        p = store(p);
        db().write([&](WriteTxn &txn) {
            p.stock = 9;
            recordStockMovement(txn, -1, QStringLiteral("Venta"), p);
            p.stock = 7;
            recordStockMovement(txn, -2, QStringLiteral("Venta"), p);
        });
        const QList<StockMovement> list = movementsOf(p);
        QCOMPARE(list.size(), 3);
        QCOMPARE(list[0].description, QStringLiteral("Stock base"));
        QCOMPARE(list[0].quantityChange, 10.0);
        QCOMPARE(list[1].quantityChange, -1.0);
        QCOMPARE(list[1].resultingStock, 9.0);
        QCOMPARE(list[2].quantityChange, -2.0);
        QCOMPARE(list[2].resultingStock, 7.0);
    }

    void productWithoutSyncIdGetsNoBase_data()
    {
        QTest::addColumn<std::optional<QString>>("syncId");
        QTest::newRow("absent") << std::optional<QString>();
        QTest::newRow("empty") << std::optional<QString>(QString());
    }

    // The base takes its syncId from the product's, so a product with an absent or empty one gets
    // the change alone.
    void productWithoutSyncIdGetsNoBase()
    {
        QFETCH(std::optional<QString>, syncId);
        Product p = newProduct(10, syncId);
        record(p, -2);
        const QList<StockMovement> list = movementsOf(p);
        QCOMPARE(list.size(), 1);
        // The movement copies the product's syncId as it was given, keeping an empty text apart
        // from an absent one.
        QCOMPARE(list[0].productSyncId, syncId);
        QCOMPARE(list[0].quantityChange, -2.0);
    }

    // A base belongs in front of a product's first movement. The rows try the kinds of earlier
    // movement that have to count as a first one, and one that must not.
    void earlierMovementsOfTheProductMeanNoBase_data()
    {
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<bool>("expectBase");
        QTest::newRow("none") << QString() << true;
        QTest::newRow("product editor's, by id only") << QStringLiteral("editor") << false;
        QTest::newRow("received from another computer") << QStringLiteral("received") << false;
        QTest::newRow("soft-deleted") << QStringLiteral("deleted") << false;
        QTest::newRow("another product's") << QStringLiteral("other") << true;
    }

    void earlierMovementsOfTheProductMeanNoBase()
    {
        QFETCH(QString, earlier);
        QFETCH(bool, expectBase);
        Product p = newProduct(10);
        p = store(p);
        // As built here the movement names the product by id alone, as the "editor" row needs. The
        // branches below add to it for the other rows.
        StockMovement m = initStockMovement();
        m.productId = p.id;
        m.productName = p.name;
        m.quantityChange = 1;
        m.resultingStock = 10;
        m.description = QStringLiteral("Ajuste Manual de Stock");
        if (earlier == QLatin1String("received")) {
            m.productSyncId = kSyncId;
            m.sourceMachineId = QStringLiteral("WIN-0A1B-2C3D-4E5F");
        } else if (earlier == QLatin1String("deleted")) {
            m.productSyncId = kSyncId;
            m.isDeleted = true;
        } else if (earlier == QLatin1String("other")) {
            // The movement is moved to another product in both the id and the syncId, so neither
            // way of matching may find it.
            m.productId = p.id + 1;
            m.productSyncId = QStringLiteral("p2");
        }
        // The "none" row has an empty text and stores no earlier movement.
        if (!earlier.isEmpty())
            store(m);

        record(p, -2);
        const QList<StockMovement> bases = filterStockMovementsByProduct(movements().query(), kSyncId)
                                               .where(QueryCondition::equal(QStringLiteral("description"),
                                                                            QStringLiteral("Stock base")))
                                               .all();
        QCOMPARE(bases.size(), expectBase ? 1 : 0);
    }

    void variantChangeNamesTheVariantButNotTheBase_data()
    {
        QTest::addColumn<bool>("earlierMovement");
        QTest::newRow("product with movements") << true;
        QTest::newRow("first movement") << false;
    }

    void variantChangeNamesTheVariantButNotTheBase()
    {
        QFETCH(bool, earlierMovement);
        Product p = newProduct(8);
        p.hasVariants = true;
        // The variants hold 4 each, which makes up the product's stock of 8.
        p.variants = QList<ProductVariant>{variant(QStringLiteral("V1"), 4), variant(QStringLiteral("V2"), 4)};
        p = store(p);
        if (earlierMovement)
            editorMovement(p, 8);

        // The caller changes the variant and sets the product's stock to the variants' sum.
        (*p.variants)[0].stock = 3;
        // One unit sold from the first variant leaves 3 + 4 = 7. The product's stock has to match
        // that sum before the call.
        p.stock = 7;
        db().write([&](WriteTxn &txn) {
            recordStockMovement(txn, -1, QStringLiteral("Venta"), p,
                                {.originSaleSyncId = QStringLiteral("sale-2"), .variantSku = QStringLiteral("V1")});
        });
        const QList<StockMovement> list = movementsOf(p);
        // Two movements are expected either way: the editor's or the base, and then the sale.
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[1].variantSku, std::optional<QString>(QStringLiteral("V1")));
        QCOMPARE(list[1].quantityChange, -1.0);
        QCOMPARE(list[1].resultingStock, 7.0);
        // The base covers the product's whole stock, 7 - (-1) = 8, so it names no variant.
        if (!earlierMovement) {
            QCOMPARE(list[0].quantityChange, 8.0);
            QVERIFY(!list[0].variantSku && !list[0].originSaleSyncId);
        }
        // The call stores the whole product, so the caller's change to the variant is saved along
        // with the stock.
        QCOMPARE(productCollection(db()).get(p.id)->variants->at(0).stock, 3.0);
    }

    void callersRollbackKeepsNothing()
    {
        Product p = newProduct(10);
        p.isSynced = true;
        p = store(p);
        // The change is made on a copy, so p keeps the values as stored.
        Product changed = p;
        changed.stock = 8;
        // The record call has already written the product and its movements when the exception
        // comes. They belong to the caller's transaction and go with it, and the exception reaches
        // the caller with its own type.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, db().write([&](WriteTxn &txn) {
            recordStockMovement(txn, -2, QStringLiteral("Venta"), changed);
            throw std::runtime_error("la venta falló después");
        }));
        const Product back = *productCollection(db()).get(p.id);
        QCOMPARE(back.stock, 10.0);
        QVERIFY(back.isSynced);
        QCOMPARE(movements().count(), 0);
    }

    void failedStoreUndoesTheCallersWrites()
    {
        // A movement of another product that already holds this product's base syncId.
        Product other = newProduct(1, QStringLiteral("p2"));
        other.barcode = QStringLiteral("7790002");
        other = store(other);
        StockMovement clash = initStockMovement();
        clash.productId = other.id;
        clash.productSyncId = QStringLiteral("p2");
        clash.syncId = QStringLiteral("base-p1");
        store(clash);

        Product p = newProduct(10);
        p = store(p);
        Product callerWrite = newProduct(3, QStringLiteral("p3"));
        callerWrite.barcode = QStringLiteral("7790003");
        p.stock = 8;
        // The caller's product is written first, then the base for p runs into the syncId
        // "base-p1" taken by the clash. The error passes through the write and undoes both.
        QVERIFY_THROWS_EXCEPTION(UniqueViolation, db().write([&](WriteTxn &txn) {
            productCollection(db()).put(txn, callerWrite);
            recordStockMovement(txn, -2, QStringLiteral("Venta"), p);
        }));
        // The two products are the other one and p. The caller's third one is gone, and the single
        // movement left is the clash.
        QCOMPARE(productCollection(db()).count(), 2);
        QCOMPARE(productCollection(db()).get(p.id)->stock, 10.0);
        QCOMPARE(movements().count(), 1);
    }

    // Another computer arrives at a product's stock by adding up the quantityChange of every
    // movement it receives; the ledger here must add up to the stock here.
    void ledgerAddsUpToTheStock_data()
    {
        // A history is a list of steps parted by "; ", each a kind and a number. "stored",
        // "pulled" and "editor" give the new stock, while "received" and "record" give a change.
        QTest::addColumn<QString>("history");
        QTest::newRow("editor, then sold, received, bought") << QStringLiteral("editor 10; record -2; received -1; record 5");
        QTest::newRow("editor at 0, then bought") << QStringLiteral("editor 0; record 3");
        QTest::newRow("editor adjusts, then sold") << QStringLiteral("editor 10; editor 4; record -1");
        // The first record writes the base 10 and then -2, and the second adds -3. The sum is 5,
        // the same as the stock.
        QTest::newRow("stock without any movement") << QStringLiteral("stored 10; record -2; record -3");
        // The pull has already stored a base of 6 under "base-p1", so the record steps add none: 6
        // - 1 + 2 - 4 = 3.
        QTest::newRow("created by the sync pull") << QStringLiteral("pulled 6; record -1; received 2; record -4");
        QTest::newRow("sold down to 0 and bought") << QStringLiteral("stored 2; record -2; record 1");
    }

    void ledgerAddsUpToTheStock()
    {
        QFETCH(QString, history);
        Product p = newProduct(0);
        // Numbers the received movements r1, r2 and so on, because a syncId may be stored just
        // once.
        int received = 0;
        for (const QString &step : history.split(QStringLiteral("; "))) {
            const QString kind = step.section(QLatin1Char(' '), 0, 0);
            const double value = step.section(QLatin1Char(' '), 1, 1).toDouble();
            if (kind == QLatin1String("stored") || kind == QLatin1String("pulled")) {
                p.stock = value;
                p = store(p);
                if (kind == QLatin1String("pulled") && value != 0)
                    pulledMovement(p, value, QStringLiteral("base-p1"), QStringLiteral("Stock base (snapshot del servidor)"));
            } else if (kind == QLatin1String("editor")) {
                // The editor states the new stock, and its movement holds the difference: going
                // from 10 to 4 writes -6.
                const double change = value - p.stock;
                p.stock = value;
                p = store(p);
                editorMovement(p, change);
            } else if (kind == QLatin1String("received")) {
                p.stock += value;
                p = store(p);
                pulledMovement(p, value, QStringLiteral("r%1").arg(++received), QStringLiteral("Venta"));
            } else {
                record(p, value);
            }
        }
        double sum = 0;
        int bases = 0;
        for (const StockMovement &m : movementsOf(p)) {
            sum += m.quantityChange;
            // The comparison adds 1 for a movement with the base syncId and 0 for others,
            // including those without a syncId.
            bases += m.syncId == stockBaseSyncId(kSyncId);
        }
        QCOMPARE(sum, productCollection(db()).get(p.id)->stock);
        // Histories that begin with the editor have no base, so zero is accepted as well as one.
        QVERIFY(bases <= 1);
    }
};

QTEST_GUILESS_MAIN(TestStockMovementRecording)
#include "tst_stock_movement_recording.moc"
