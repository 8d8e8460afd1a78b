// The index of the sales' lines: filed by the database itself on every write of a sale
// (insert, upsert, partial update, delete, rollback), a mark for items that are no JSON, and
// rebuilt from the stored sales when the table or one of its triggers is missing.
#include "support/ProfileDatabaseTest.h"

#include "data/CollectionRegistry.h"
#include "data/SaleLineFigures.h"
#include "data/SaleQueries.h"

#include <QTest>

namespace {

// Stores sales, then reads the SaleLineFigures table back as text and compares it with the rows
// that the stored items should have produced. twoLineSale supplies the usual input and kTwoLines
// its expected rows; filed() does the reading, and setItems() overwrites the stored items with
// plain SQL. The data-driven tests name a write or a damage, apply it to one sale and look at the
// rows afterwards, in the rebuild test after a call to ensureRegisteredCollections. The expected
// texts repeat the figures in twoLineSale, so both have to change together.
SaleItem line(qint64 productId, double quantity, double subtotal)
{
    SaleItem item = initSaleItem();
    item.productId = productId;
    item.quantity = quantity;
    item.subtotal = subtotal;
    item.vatRate = 21;
    return item;
}

// The first line carries discount, net and VAT amounts and the second leaves them unset, so one
// sale covers both filed numbers and filed NULLs. The figures agree: 183.47 + 38.53 = 222, which
// is 242 less the discount of 20, and 242 + 121 = 363, the total.
Sale twoLineSale()
{
    Sale sale = initSale();
    sale.date = DateTime::fromLocal(2025, 3, 3, 10);
    sale.total = 363;
    sale.paymentMethod = QStringLiteral("Efectivo");
    SaleItem discounted = line(7, 1.5, 242);
    discounted.discountAmount = 20;
    discounted.netAmount = 183.47;
    discounted.vatAmount = 38.53;
    sale.items = {discounted, line(9, 1, 121)};
    return sale;
}

} // namespace

class TestSaleLineFigures : public ProfileDatabaseTest
{
    Q_OBJECT

    // The filed rows of a sale, one text per line: lineKey, then each field as SQL quotes it.
    QStringList filed(qint64 saleId)
    {
        // quote() turns an SQL NULL into the text NULL; joined bare, a single NULL column would
        // make the whole row's text NULL. It also shows the storage type: a real would print as
        // 242.0, so the expected 242 is an integer.
        StatementHandle rows = db().statement(QStringLiteral(
            "SELECT lineKey || ' ' || quote(productId) || ' ' || quote(quantity) || ' ' || quote(subtotal) "
            "|| ' ' || quote(discountAmount) || ' ' || quote(vatRate) || ' ' || quote(netAmount) || ' ' "
            "|| quote(vatAmount) FROM SaleLineFigures WHERE saleId = ?1 ORDER BY lineKey"));
        rows->bindInt(1, saleId);
        QStringList texts;
        while (rows->step())
            texts << rows->textValue(0);
        return texts;
    }

    // Writes the items column as given, so a test can store text that is no JSON. A null pointer
    // stores SQL NULL. The change reaches the index through the trigger on updates alone.
    void setItems(qint64 saleId, const char *items)
    {
        db().write([&](WriteTxn &) {
            StatementHandle update =
                db().statement(QStringLiteral("UPDATE \"Sale\" SET items = ?2 WHERE id = ?1"));
            update->bindInt(1, saleId);
            if (items)
                update->bindText(2, QByteArray(items));
            else
                update->bindNull(2);
            update->step();
        });
    }

    // Line keys count from 0 in the order of the items list. After the key come product, quantity,
    // subtotal, discount, VAT rate, net and VAT.
    const QStringList kTwoLines = {QStringLiteral("0 7 1.5 242 20 21 183.47 38.53"),
                                   QStringLiteral("1 9 1 121 NULL 21 NULL NULL")};

private Q_SLOTS:
    void linesAreFiledAsStored() { QCOMPARE(filed(store(twoLineSale()).id), kTwoLines); }

    void everyWriteOfASaleRefilesItsLines_data()
    {
        QTest::addColumn<QString>("write");
        QTest::addColumn<QStringList>("expected");
        // One line replaces two, so a row left behind under key 1 would show up here.
        QTest::newRow("lines changed by a store with the id") << "upsert" << QStringList{QStringLiteral("0 4 2 50 NULL 10.5 NULL NULL")};
        QTest::newRow("another column updated") << "payment" << kTwoLines;
        QTest::newRow("sale deleted") << "delete" << QStringList{};
        QTest::newRow("write rolled back") << "rollback" << kTwoLines;
        // The mark has key -1, which no real line can have, as those count from 0. It keeps a
        // damaged list apart from a sale without lines, which files nothing.
        QTest::newRow("items no JSON") << "damage" << QStringList{QStringLiteral("-1 NULL NULL NULL NULL NULL NULL NULL")};
        QTest::newRow("items NULL") << "null" << QStringList{};
        // An object is valid JSON, so it gets neither lines nor the mark.
        QTest::newRow("items no list") << "object" << QStringList{};
    }

    void everyWriteOfASaleRefilesItsLines()
    {
        QFETCH(QString, write);
        QFETCH(QStringList, expected);
        Sale sale = store(twoLineSale());
        // Holds the same lines but is not written again. Its rows must survive, which catches a
        // trigger that clears or refiles more than the sale being written.
        const Sale other = store(twoLineSale());
        if (write == QLatin1String("upsert")) {
            SaleItem changed = line(4, 2, 50);
            changed.vatRate = 10.5;
            sale.items = {changed};
            // The sale still has the id given by the first store, so this replaces the row and
            // does not add one.
            store(sale);
        } else if (write == QLatin1String("payment")) {
            db().write([&](WriteTxn &) {
                db().exec(QStringLiteral("UPDATE \"Sale\" SET paymentMethod = 'Tarjeta' WHERE id = %1").arg(sale.id));
            });
        } else if (write == QLatin1String("delete")) {
            db().write([&](WriteTxn &txn) { QVERIFY(saleCollection(db()).remove(txn, sale.id)); });
        } else if (write == QLatin1String("rollback")) {
            // The exception leaves the write after the put, so the transaction is undone. The rows
            // refiled within it must return to the old two lines as well.
            QVERIFY_THROWS_EXCEPTION(DatabaseError, db().write([&](WriteTxn &txn) {
                sale.items = {};
                saleCollection(db()).put(txn, sale);
                throw DatabaseError(QStringLiteral("falla"));
            }));
        } else if (write == QLatin1String("damage")) {
            setItems(sale.id, "[{");
        } else if (write == QLatin1String("null")) {
            setItems(sale.id, nullptr);
        } else if (write == QLatin1String("object")) {
            setItems(sale.id, "{\"productId\": 3}");
        }
        QCOMPARE(filed(sale.id), expected);
        QCOMPARE(filed(other.id), kTwoLines);
    }

    void linesFollowTheSaleDate()
    {
        // A period reads its lines by their sale's date: a sale moved to another day takes
        // its lines along.
        const Sale sale = store(twoLineSale());
        const DateTime moved = DateTime::fromLocal(2025, 4, 9, 18);
        db().write([&](WriteTxn &) {
            StatementHandle update =
                db().statement(QStringLiteral("UPDATE \"Sale\" SET \"date\" = ?2 WHERE id = ?1"));
            update->bindInt(1, sale.id);
            update->bindInt(2, moved.microsecondsSinceEpoch());
            update->step();
        });
        // DISTINCT folds both lines into one value when both have moved; a line left on the old
        // day would add a second value and fail the comparison.
        StatementHandle dates = db().statement(
            QStringLiteral("SELECT DISTINCT saleDate FROM SaleLineFigures WHERE saleId = ?1"));
        dates->bindInt(1, sale.id);
        QList<qint64> filedDates;
        while (dates->step())
            filedDates << dates->intValue(0);
        QCOMPARE(filedDates, QList<qint64>{moved.microsecondsSinceEpoch()});
        QCOMPARE(filed(sale.id), kTwoLines);
    }

    void missingIndexIsRebuiltFromTheStoredSales_data()
    {
        QTest::addColumn<QString>("damage"); // statements; %1 is the first sale's id
        QTest::newRow("database of an earlier version")
            << "DROP TRIGGER SaleLineFigures_insert; DROP TRIGGER SaleLineFigures_update; "
               "DROP TRIGGER SaleLineFigures_delete; DROP TABLE SaleLineFigures";
        QTest::newRow("table dropped, triggers kept") << "DROP TABLE SaleLineFigures";
        // Here and in the next row a table of the right name exists, so finding the name is not
        // enough: the rebuild has to notice the different key or columns.
        QTest::newRow("table of an earlier shape, keyed by sale")
            << "DROP TABLE SaleLineFigures; CREATE TABLE SaleLineFigures (saleId INTEGER NOT NULL, "
               "lineKey INTEGER NOT NULL, productId, quantity, subtotal, discountAmount, vatRate, "
               "netAmount, vatAmount, PRIMARY KEY (saleId, lineKey)) WITHOUT ROWID";
        QTest::newRow("table of an earlier shape, without the product's name")
            << "DROP TABLE SaleLineFigures; CREATE TABLE SaleLineFigures (saleDate INTEGER NOT NULL "
               "DEFAULT 0, saleId INTEGER NOT NULL, lineKey INTEGER NOT NULL, productId, quantity, "
               "subtotal, discountAmount, vatRate, netAmount, vatAmount, "
               "PRIMARY KEY (saleDate, saleId, lineKey DESC)) WITHOUT ROWID";
        // The stored lines have keys 0 and 1, so a row with key 5 can go away only if the rebuild
        // clears the old rows before it files new ones.
        QTest::newRow("trigger dropped, a stale line left")
            << "DROP TRIGGER SaleLineFigures_update; "
               "INSERT INTO SaleLineFigures (saleId, lineKey) VALUES (%1, 5)";
    }

    void missingIndexIsRebuiltFromTheStoredSales()
    {
        QFETCH(QString, damage);
        const Sale sale = store(twoLineSale());
        const Sale unreadable = store(twoLineSale());
        // Spoiled while the triggers still work. Where the damage drops the table, the mark must
        // come back from the stored text itself.
        setItems(unreadable.id, "[{");
        db().write([&](WriteTxn &) {
            // Statements are cut at every semicolon, so a damage text may not hold one inside a
            // statement or end with one.
            for (const QString &statement : QString(damage).replace(QStringLiteral("%1"), QString::number(sale.id)).split(QLatin1Char(';')))
                db().exec(statement);
        });
        ensureRegisteredCollections(db());
        QCOMPARE(filed(sale.id), kTwoLines);
        QCOMPARE(filed(unreadable.id), QStringList{QStringLiteral("-1 NULL NULL NULL NULL NULL NULL NULL")});
        // The triggers are back: later writes are filed.
        setItems(sale.id, "[]");
        // Going from two rows to none takes the update trigger; the new sale that follows takes
        // the insert trigger.
        QCOMPARE(filed(sale.id), QStringList{});
        QCOMPARE(filed(store(twoLineSale()).id), kTwoLines);
    }
};

QTEST_GUILESS_MAIN(TestSaleLineFigures)
#include "tst_sale_line_figures.moc"
