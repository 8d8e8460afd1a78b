// Stock movement and warehouse records as stored, and the movement look-ups.
#include "support/ProfileDatabaseTest.h"
#include "support/RecordLists.h"

#include "data/StockMovementQueries.h"
#include "data/WarehouseStorage.h"

#include <QTest>

namespace {

using OptionalText = std::optional<QString>;

// Returns an unsaved movement with a fixed local date. The resulting stock supposes 10 units
// beforehand, so a change of -2 gives 8; a test that needs another figure overwrites it. Leaving
// out the sync ids makes them absent, which is not the same as passing an empty QString.
StockMovement newMovement(qint64 productId, double change, OptionalText productSyncId = {},
                          OptionalText syncId = {})
{
    StockMovement m = initStockMovement();
    m.date = DateTime::fromLocal(2026, 12, 31, 9, 30);
    m.description = QStringLiteral("Ajuste Manual de Stock");
    m.productId = productId;
    m.productName = QStringLiteral("Yerba 1 kg");
    m.productSyncId = productSyncId;
    m.quantityChange = change;
    m.resultingStock = 10 + change;
    m.syncId = syncId;
    return m;
}

// Sets no more than the company and the name. The main flag, address and description keep their
// defaults, so a test fills in just what it checks.
Warehouse newWarehouse(const QString &name)
{
    Warehouse w;
    w.companyId = companyIdValue();
    w.name = name;
    return w;
}

} // namespace

// The slots write through the fixture's store() or a transaction and read back through the
// collection or a filter function. They compare exact counts and id lists, so each one has to
// start without movements left by another.
class TestStockMovement : public ProfileDatabaseTest
{
    Q_OBJECT

private:
    Collection<StockMovement> movements() { return stockMovementCollection(db()); }

    // The ids of the movements found, smallest first.
    QList<qint64> ids(const Query<StockMovement> &query)
    {
        // The leading :: reaches the free function. Inside the class the plain name would find
        // this member instead, which takes a query and not a list.
        QList<qint64> result = ::ids(query.all());
        // Sorting frees the comparisons from the order in which a query returns its rows. The
        // expected lists are written in storing order, which is ascending by id.
        std::sort(result.begin(), result.end());
        return result;
    }

private Q_SLOTS:
    void everyPropertyRoundTrips_data()
    {
        QTest::addColumn<OptionalText>("text");
        QTest::newRow("absent") << OptionalText();
        // The optional holds a value here, although that value is an empty text. The row fails if
        // storage turns a present empty text into an absent one.
        QTest::newRow("empty") << OptionalText(QString());
        QTest::newRow("set") << OptionalText(QStringLiteral("WIN-1A2B-3C4D-5E6F"));
    }

    void everyPropertyRoundTrips()
    {
        QFETCH(OptionalText, text);
        StockMovement m = newMovement(42, -3.5, text, QStringLiteral("0b0a9c9e-1f1e-4c4d-9a8b-7c6d5e4f3a2b"));
        // This is the last microsecond of 1 March, so lastUpdated, one microsecond later, is
        // midnight of 2 March. Dropping digits below the millisecond would change the first value.
        m.date = DateTime::fromLocal(2026, 3, 1, 23, 59, 59, 999999);
        m.lastUpdated = m.date.addMicroseconds(1);
        m.isSynced = true;
        m.originSaleSyncId = text;
        m.sourceMachineId = text;
        m.variantSku = text;
        // Replaces the 6.5 that newMovement worked out from 10 - 3.5, so a negative fraction is
        // checked in this column too.
        m.resultingStock = -1.25;
        m = store(m);
        const StockMovement back = *movements().get(m.id);
        QCOMPARE(back.date, m.date);
        QCOMPARE(back.lastUpdated, m.lastUpdated);
        QCOMPARE(back.description, m.description);
        QVERIFY(back.isSynced && !back.isDeleted);
        QCOMPARE(back.productId, qint64(42));
        QCOMPARE(back.productName, m.productName);
        QCOMPARE(back.quantityChange, -3.5);
        QCOMPARE(back.resultingStock, -1.25);
        QCOMPARE(back.syncId, m.syncId);
        QCOMPARE(back.originSaleSyncId, text);
        QCOMPARE(back.productSyncId, text);
        QCOMPARE(back.sourceMachineId, text);
        QCOMPARE(back.variantSku, text);
    }

    void syncIdIsUniqueWhileMovementsWithoutOneRepeat()
    {
        store(newMovement(1, 10, QStringLiteral("p1"), QStringLiteral("base-p1")));
        store(newMovement(1, 10));
        store(newMovement(1, -2));
        // An empty syncId is accepted next to the two absent ones. The search at the end of the
        // test finds nothing under the empty text, so such a movement counts as having no syncId.
        store(newMovement(1, 5, {}, QString()));
        QCOMPARE(movements().count(), 4);
        // The exception is caught by hand because the test also checks which index it names. QFAIL
        // leaves the slot if the store goes through.
        try {
            store(newMovement(1, 10, QStringLiteral("p1"), QStringLiteral("base-p1")));
            QFAIL("second stock base stored");
        } catch (const UniqueViolation &e) {
            QCOMPARE(e.index(), QStringLiteral("StockMovement.syncId"));
        }
        QCOMPARE(movements().count(), 4);
        QVERIFY(!movements().query().where(QueryCondition::equal(QStringLiteral("syncId"), QString())).first());
    }

    void productLookUpsByIdAndBySyncId()
    {
        // This movement has no productSyncId, so the look-up by product id finds it and the one by
        // "p7" does not.
        const qint64 editor = store(newMovement(7, 10)).id;
        const qint64 local = store(newMovement(7, -1, QStringLiteral("p7"))).id;
        const qint64 other = store(newMovement(8, -1, QStringLiteral("p8"))).id;
        StockMovement received = newMovement(7, -2, QStringLiteral("p7"), QStringLiteral("r1"));
        received.sourceMachineId = QStringLiteral("WIN-AAAA-BBBB-CCCC");
        received.isDeleted = true;
        const qint64 remote = store(received).id;

        QCOMPARE(ids(filterStockMovementsByProductId(movements().query(), 7)), (QList<qint64>{editor, local, remote}));
        QCOMPARE(ids(filterStockMovementsByProduct(movements().query(), QStringLiteral("p7"))),
                 (QList<qint64>{local, remote}));
        QCOMPARE(ids(filterStockMovementsByProduct(movements().query(), QStringLiteral("P7"))), QList<qint64>());
        // The filters take and return a query, so they can be nested. Of the two movements of
        // "p7", the deleted one drops out here, while the plain look-ups above keep it.
        QCOMPARE(ids(filterStockMovementsNotDeleted(filterStockMovementsByProduct(movements().query(), QStringLiteral("p7")))),
                 QList<qint64>{local});
        QCOMPARE(ids(filterStockMovementsNotSynced(movements().query())), (QList<qint64>{editor, local, other, remote}));
    }

    // Only movements with an origin have an entry in its index, and the look-up by origin
    // still goes through it.
    void originLookUpsUseTheIndexOfMovementsWithOne()
    {
        StockMovement sold = newMovement(7, -1);
        sold.originSaleSyncId = QStringLiteral("V1");
        StockMovement other = newMovement(7, -2);
        other.originSaleSyncId = QStringLiteral("V2");
        StockMovement adjusted = newMovement(7, 3);
        // put writes the new id into the record it is given, which is why sold.id and adjusted.id
        // can be used after the transaction.
        db().write([&](WriteTxn &txn) {
            movements().put(txn, sold);
            movements().put(txn, other);
            movements().put(txn, adjusted);
        });
        QCOMPARE(ids(filterStockMovementsByOrigin(movements().query(), QStringLiteral("V1"))),
                 QList<qint64>{sold.id});
        StockMovement back = *movements().get(adjusted.id);
        QVERIFY(!back.originSaleSyncId);
        // EXPLAIN QUERY PLAN describes the search without running it, so the placeholder needs no
        // value. Column 3 of its result is the text that names the index used.
        StatementHandle plan = db().statement(QStringLiteral(
            "EXPLAIN QUERY PLAN SELECT \"id\" FROM \"StockMovement\" WHERE \"originSaleSyncId\" = ?"));
        QVERIFY(plan->step());
        QVERIFY2(plan->textValue(3).contains(
                     QStringLiteral("idx_StockMovement_originSaleSyncId_present")),
                 qPrintable(plan->textValue(3)));
        // dbstat is SQLite's table of page statistics and ncell the number of cells on a page.
        // Summed over the index's pages it gives the entries: 2 for three movements, as the
        // adjusted one has no origin.
        StatementHandle entries = db().statement(
            QStringLiteral("SELECT sum(ncell) FROM dbstat "
                           "WHERE name = 'idx_StockMovement_originSaleSyncId_present'"));
        QVERIFY(entries->step());
        QCOMPARE(entries->intValue(0), 2);
    }

    void betweenIncludesBothBounds()
    {
        const DateTime from = DateTime::fromLocal(2026, 12, 1);
        const DateTime to = DateTime::fromLocal(2026, 12, 31, 23, 59, 59, 999999);
        QList<qint64> inside;
        // Five dates are tried: one microsecond before the range, its start, a day inside, its
        // end, and one microsecond after. The middle three are expected, and they are collected in
        // id order.
        for (DateTime date : {from.addMicroseconds(-1), from, DateTime::fromLocal(2026, 12, 15), to, to.addMicroseconds(1)}) {
            StockMovement m = newMovement(1, 1);
            m.date = date;
            m = store(m);
            if (date >= from && date <= to)
                inside << m.id;
        }
        QCOMPARE(ids(filterStockMovementsBetween(movements().query(), from, to)), inside);
    }

    void warehouseNameIsUniqueAndIsMainReadsFalseWhenMissing()
    {
        Warehouse main = newWarehouse(QStringLiteral("Depósito Central"));
        main.isMain = true;
        main.address = QStringLiteral("Av. Siempre Viva 742");
        main = store(main);
        // The name differs from the first in one letter's case and is accepted, so uniqueness
        // compares names exactly.
        store(newWarehouse(QStringLiteral("depósito central")));
        QVERIFY_THROWS_EXCEPTION(UniqueViolation, store(newWarehouse(QStringLiteral("Depósito Central"))));

        // The main warehouse was stored with true, so the false read below can come from nothing
        // but the NULL written here.
        db().exec(QStringLiteral("UPDATE \"Warehouse\" SET \"isMain\" = NULL"));
        const Warehouse back = *Collection<Warehouse>(db()).get(main.id);
        QVERIFY(!back.isMain);
        QCOMPARE(back.address, main.address);
        QVERIFY(!back.description);
    }

    // Property ids count from 0. A movement has 14 properties, so 13 is the last and 14 is
    // refused; a warehouse ends at 4 and refuses 5. The values are read from records in memory,
    // and nothing is stored.
    void propertiesByIdEndAtTheLastProperty()
    {
        const StockMovement m = newMovement(1, 1);
        QVERIFY(movements().description().readProperty(m, 13).isNull());
        const Warehouse w = newWarehouse(QStringLiteral("Local"));
        QCOMPARE(Collection<Warehouse>(db()).description().readProperty(w, 4).toString(), QStringLiteral("Local"));
        try {
            movements().description().readProperty(m, 14);
            QFAIL("no error");
        } catch (const DatabaseError &e) {
            QCOMPARE(e.message(), QStringLiteral("Unknown property with id 14"));
        }
        try {
            Collection<Warehouse>(db()).description().readProperty(w, 5);
            QFAIL("no error");
        } catch (const DatabaseError &e) {
            QCOMPARE(e.message(), QStringLiteral("Unknown property with id 5"));
        }
    }
};

QTEST_GUILESS_MAIN(TestStockMovement)
#include "tst_stock_movement.moc"
