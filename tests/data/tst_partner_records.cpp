// Suppliers, purchases with their lines and supplier payments as stored, with their
// query steps.
#include "support/FixedClock.h"
#include "support/ProfileDatabaseTest.h"
#include "support/RecordLists.h"
#include "support/RecordProperties.h"

#include "data/PurchaseOrderQueries.h"
#include "data/SupplierPaymentQueries.h"
#include "data/SupplierQueries.h"

#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Starts from the creation defaults of initSupplier() and sets just the two texts. The document
// number is a parameter because it must be unique among stored suppliers; "20-1" gives the name
// "Distribuidora 20-1", so the name stays distinct as well.
Supplier newSupplier(const QString &documentNumber)
{
    Supplier s = initSupplier();
    s.name = QStringLiteral("Distribuidora ") + documentNumber;
    s.documentNumber = documentNumber;
    return s;
}

// The purchase belongs to supplier 1 although the purchase tests store no supplier for it; a test
// that needs another owner overwrites supplierId. Without the second argument the due date is
// absent, not a default DateTime, which is what the due-date queries distinguish. Lines are left
// empty for the test to fill in.
PurchaseOrder purchase(DateTime date, std::optional<DateTime> dueDate = std::nullopt)
{
    PurchaseOrder p;
    p.date = date;
    p.dueDate = dueDate;
    p.paymentMethod = QStringLiteral("Cuenta Corriente");
    p.supplierId = 1;
    p.supplierName = QStringLiteral("Distribuidora");
    p.total = 1000;
    return p;
}

// Uses the same supplier id 1 as purchase(), so one filter value picks out both kinds of record.
SupplierPayment payment(DateTime date)
{
    SupplierPayment p;
    p.amount = 500;
    p.date = date;
    p.supplierId = 1;
    return p;
}

// Microseconds in a second, for addMicroseconds(). Being qint64 it widens the products it takes
// part in: 30 * 86400 is 2592000 and still fits an int, but multiplied by this it is
// 2592000000000, which would not.
constexpr qint64 kSecond = 1000000;

} // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in _data. The tests reuse document numbers such as "20-1" and compare absolute counts, so
// each run, also each data row, depends on starting with an empty database.
class TestPartnerRecords : public ProfileDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    void newSupplierReadsBackWithItsCreationDefaults()
    {
        // Must exist before newSupplier() runs, because lastUpdated is compared with this clock's
        // time. The 42 microseconds show that the time is stored to its last digit.
        FixedClock clock(DateTime::fromLocal(2026, 4, 1, 9, 0, 0, 42));
        const Supplier s = newSupplier(QStringLiteral("30-71234567-1"));
        QCOMPARE(s.balance, 0.0);
        QVERIFY(!s.isSynced && !s.isDeleted);
        QCOMPARE(s.lastUpdated, clock.now());
        const Supplier back = storedAndReadBack(db(), s);
        // The helper gives the name of a property that differs, so an empty result means the
        // records agree and a failure prints the property at fault.
        QCOMPARE(firstDifferentProperty(s, back), QString());
        // These test for absence, not for emptiness: an optional holding an empty text would fail
        // here.
        QVERIFY(!back.syncId && !back.address && !back.aiParsingContext && !back.contactPerson && !back.email
                && !back.phone && !back.zone);
    }

    void purchasesAndPaymentsOfOneSupplierNewestFirst()
    {
        const DateTime day = DateTime::fromLocal(2026, 3, 2, 9, 0);
        // Due 30 days after 2 March, so on 1 April. The other supplier's purchase below is due on
        // 2 March and therefore has to sort before this one, although it is stored later.
        PurchaseOrder older = purchase(day, day.addMicroseconds(30 * 86400 * kSecond));
        PurchaseOrder newer = purchase(day.addMicroseconds(kSecond));
        // The latest purchase date of the three: if the supplier filter were lost, this one would
        // head the first list.
        PurchaseOrder other = purchase(day.addMicroseconds(2 * kSecond), day);
        other.supplierId = 2;
        // The returned copies carry the ids given on storing, and the expected lists below are
        // built from those ids.
        older = store(older);
        newer = store(newer);
        other = store(other);
        // The expected order is the reverse of the storing order, so rows that merely came back by
        // id would fail.
        QCOMPARE(ids(sortPurchasesByDateDesc(filterBySupplierId(purchaseOrderCollection(db()).query(), 1)).all()),
                 (QList<qint64>{newer.id, older.id}));
        // No supplier filter here, so supplier 2 appears. The purchase called newer has no due
        // date and drops out, which leaves 2 March before 1 April.
        QCOMPARE(ids(sortPurchaseOrdersByDueDate(filterPurchaseOrdersWithDueDate(purchaseOrderCollection(db()).query())).all()),
                 (QList<qint64>{other.id, older.id}));

        SupplierPayment first = store(payment(day));
        SupplierPayment second = store(payment(day.addMicroseconds(kSecond)));
        // Has the same date as the first payment, so only the supplier id can keep it out of the
        // result.
        SupplierPayment foreign = payment(day);
        foreign.supplierId = 2;
        store(foreign);
        QCOMPARE(ids(sortSupplierPaymentsByDateDesc(filterBySupplierId(supplierPaymentCollection(db()).query(), 1)).all()),
                 (QList<qint64>{second.id, first.id}));
    }

    void everySupplierPropertyReadsBack()
    {
        // Gives the optional texts a value and turns both flags to true, the opposite of what
        // creation gives, so a property that was not written or not read shows up as a difference.
        // The accented letters also check the text encoding.
        Supplier s = newSupplier(QStringLiteral("20-1"));
        s.address = QStringLiteral("Av. Siempreviva 742");
        s.aiParsingContext = QStringLiteral("El total está abajo a la derecha");
        s.balance = 1234.5;
        s.contactPerson = QStringLiteral("Begoña");
        s.email = QStringLiteral("ventas@example.com");
        s.isDeleted = true;
        s.isSynced = true;
        s.phone = QStringLiteral("+54 11 5555-0000");
        s.syncId = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
        s.zone = QStringLiteral("Norte");
        QCOMPARE(firstDifferentProperty(s, storedAndReadBack(db(), s)), QString());
    }

    void documentNumberIsUniqueAlsoAgainstDeletedSuppliers_data()
    {
        QTest::addColumn<bool>("firstDeleted");
        QTest::newRow("live") << false;
        QTest::newRow("soft-deleted") << true;
    }

    void documentNumberIsUniqueAlsoAgainstDeletedSuppliers()
    {
        QFETCH(bool, firstDeleted);
        Supplier first = newSupplier(QStringLiteral("20-1"));
        // A soft-deleted supplier is still a row with its document number, so the index has to
        // refuse the twin in both data rows.
        first.isDeleted = firstDeleted;
        store(first);
        Supplier other = newSupplier(QStringLiteral("20-2"));
        Supplier twin = newSupplier(QStringLiteral("20-1"));
        // Both puts share one transaction. The first is valid on its own and the second breaks the
        // index, so the exception leaves write() after one supplier has already been put.
        try {
            db().write([&](WriteTxn &txn) {
                supplierCollection(db()).put(txn, other);
                supplierCollection(db()).put(txn, twin);
            });
            // Stands outside the lambda on purpose: QFAIL returns from the function it is in, and
            // inside the lambda it would end only the lambda.
            QFAIL("duplicate document number stored");
        } catch (const UniqueViolation &e) {
            QCOMPARE(e.index(), QStringLiteral("Supplier.documentNumber"));
        }
        // One and not two: the valid supplier "20-2" was rolled back together with the refused
        // one.
        QCOMPARE(supplierCollection(db()).count(), 1);
    }

    void supplierSyncIdIsUnique()
    {
        Supplier a = newSupplier(QStringLiteral("20-1"));
        a.syncId = QStringLiteral("s-1");
        store(a);
        Supplier b = newSupplier(QStringLiteral("20-2"));
        b.syncId = a.syncId;
        // The refused store leaves no row behind, and b is used again below with another sync id.
        QVERIFY_THROWS_EXCEPTION(UniqueViolation, store(b));
        // Now b and c hold the same null string and both are stored, so the uniqueness rule does
        // not apply to this value.
        b.syncId = QString();
        Supplier c = newSupplier(QStringLiteral("20-3"));
        c.syncId = QString();
        store(b);
        store(c);
        QCOMPARE(supplierCollection(db()).count(), 3);
    }

    void supplierSyncSteps()
    {
        // The document number describes the flags, so a failed comparison shows directly which
        // supplier was wrongly kept or dropped.
        const auto make = [](const char *doc, bool deleted, bool synced) {
            Supplier s = newSupplier(QString::fromLatin1(doc));
            s.isDeleted = deleted;
            s.isSynced = synced;
            return s;
        };
        store(make("live-pending", false, false));
        store(make("live-sent", false, true));
        store(make("deleted-pending", true, false));
        // Sorts the numbers, so the checks don't depend on the order in which the filters return
        // rows; the expected lists are alphabetical for that reason.
        const auto docs = [](const QList<Supplier> &list) {
            return sortedTextsOf(list, &Supplier::documentNumber);
        };
        const Collection<Supplier> suppliers = supplierCollection(db());
        QCOMPARE(docs(filterSuppliersNotDeleted(suppliers.query()).all()),
                 (QStringList{QStringLiteral("live-pending"), QStringLiteral("live-sent")}));
        // Deletion does not matter to this step: a deleted supplier that is not yet synced is
        // still found.
        QCOMPARE(docs(filterSuppliersNotSynced(suppliers.query()).all()),
                 (QStringList{QStringLiteral("deleted-pending"), QStringLiteral("live-pending")}));
        // Each filter alone gives two suppliers; chained they must both hold, which leaves
        // "live-pending".
        QCOMPARE(filterSuppliersNotSynced(filterSuppliersNotDeleted(suppliers.query())).count(), 1);
    }

    void supplierStoredBeforeItsPropertiesReadsAbsentValues()
    {
        const Supplier s = store(newSupplier(QStringLiteral("20-9")));
        // Clears the columns directly in the stored row. Supplier has plain, non-optional members
        // for them, so such a row can't be made by storing a record.
        for (const char *column : {"balance", "isDeleted", "lastUpdated", "name"})
            setStoredColumn(db(), QStringLiteral("Supplier"), QString::fromLatin1(column), s.id, QVariant());
        const Supplier back = *supplierCollection(db()).get(s.id);
        // An absent number reads as NaN, not as 0. NaN is not equal to itself, so it has to be
        // recognised with isnan().
        QVERIFY(std::isnan(back.balance));
        QVERIFY(!back.isDeleted);
        QCOMPARE(back.lastUpdated, DateTime());
        QCOMPARE(back.name, QString());
    }

    void purchaseKeepsItsLinesInOrder()
    {
        PurchaseOrder p = purchase(DateTime::fromLocal(2026, 4, 2, 10, 0), DateTime::fromLocal(2026, 5, 2));
        p.invoiceNumber = QStringLiteral("0001-00001234");
        p.receiptAttachmentPath = QStringLiteral("/home/caja/Documentos/factura.pdf");
        PurchaseItem made; // product created with the purchase: no id, no quantity yet
        made.productName = QStringLiteral("Nuevo");
        made.costPrice = 10.5;
        // Positional, in the order cost, product id, name, quantity, subtotal, variant SKU: 3 at
        // 100.0 make 300.0, and 4 at 2.25 make 9.0. The incomplete line stands in the middle, so a
        // reader that skipped it or shifted values would spoil its neighbours.
        p.items = {PurchaseItem{100.0, 7, QStringLiteral("Yerba"), 3, 300.0, std::nullopt}, made,
                   PurchaseItem{2.25, 9, QStringLiteral("Azúcar"), 4, 9.0, std::nullopt}};
        const PurchaseOrder back = storedAndReadBack(db(), p);
        QCOMPARE(firstDifferentProperty(p, back), QString());
        QCOMPARE(back.items.size(), 3);
        QCOMPARE(back.items[0].productName, std::optional<QString>(QStringLiteral("Yerba")));
        QCOMPARE(back.items[2].productId, std::optional<qint64>(9));
        // The missing values must come back absent; a 0 here would look like a real quantity or
        // product.
        QVERIFY(!back.items[1].productId && !back.items[1].quantity && !back.items[1].subtotal);
        QCOMPARE(back.items[1].costPrice, std::optional<double>(10.5));
    }

    void purchaseLineQuantitiesReadBackAsStored_data()
    {
        QTest::addColumn<QString>("itemsJson");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<bool>("hasSku");
        // Lines written before quantities could be fractional, and the ones written now.
        QTest::newRow("whole, older line")
            << R"([{"productId":4,"quantity":3,"subtotal":30}])" << 3.0 << false;
        QTest::newRow("half a kilo")
            << R"([{"productId":4,"quantity":0.5,"subtotal":5}])" << 0.5 << false;
        QTest::newRow("variant") << R"([{"productId":4,"quantity":2,"variantSku":"R-M"}])" << 2.0
                                 << true;
    }

    void purchaseLineQuantitiesReadBackAsStored()
    {
        QFETCH(QString, itemsJson);
        QFETCH(double, quantity);
        QFETCH(bool, hasSku);
        // An ordinary purchase is stored first and its lines are then replaced by raw SQL, because
        // put() writes the JSON in its own form and could not produce the given text.
        PurchaseOrder p = store(purchase(DateTime::fromLocal(2026, 4, 2)));
        StatementHandle update = db().statement(
            QStringLiteral("UPDATE \"PurchaseOrder\" SET \"items\" = ? WHERE \"id\" = ?"));
        // Bind positions count from 1 in the order of the question marks: the JSON first, then the
        // id.
        update->bindText(1, itemsJson);
        update->bindInt(2, p.id);
        update->step();
        const PurchaseOrder back = *purchaseOrderCollection(db()).get(p.id);
        QCOMPARE(back.items.size(), 1);
        // The JSON integer 3 has to arrive as the double 3.0, the same type as the fractional 0.5.
        QCOMPARE(back.items[0].quantity, std::optional<double>(quantity));
        QCOMPARE(back.items[0].variantSku.has_value(), hasSku);
        // Stores the purchase as it was read, so lines that came from the older text also survive
        // being written again.
        QCOMPARE(firstDifferentProperty(back, storedAndReadBack(db(), back)), QString());
    }

    void purchaseStoredBeforeItsPropertiesReadsAbsentValues()
    {
        PurchaseOrder p = purchase(DateTime::fromLocal(2026, 4, 2));
        // The purchase gets a line, a supplier, a total and a date before the columns are cleared,
        // so the values read afterwards can't be left over from empty ones.
        p.items = {PurchaseItem{1.0, 1, QStringLiteral("Yerba"), 1, 1.0, std::nullopt}};
        p = store(p);
        for (const char *column : {"items", "supplierId", "total", "date"})
            setStoredColumn(db(), QStringLiteral("PurchaseOrder"), QString::fromLatin1(column), p.id,
                            QVariant());
        const PurchaseOrder back = *purchaseOrderCollection(db()).get(p.id);
        QVERIFY(back.items.isEmpty());
        // An integer has no NaN, so an absent one is marked by a reserved value that differs from
        // 0.
        QCOMPARE(back.supplierId, kAbsentInteger);
        QVERIFY(std::isnan(back.total));
        QCOMPARE(back.date, DateTime());
        QVERIFY(!back.dueDate);
    }

    void supplierPaymentKeepsLocalTimeToTheMicrosecond()
    {
        // The last microsecond of the year: rounding to milliseconds or seconds would move the
        // payment into 2027.
        SupplierPayment p = payment(DateTime::fromLocal(2026, 12, 31, 23, 59, 59, 999999));
        p.note = QStringLiteral("Pago parcial");
        const SupplierPayment back = storedAndReadBack(db(), p);
        QCOMPARE(firstDifferentProperty(p, back), QString());
        QCOMPARE(back.date.toIsoLocal(), QStringLiteral("2026-12-31T23:59:59.999999"));
    }

    void supplierPaymentsAfterIncludeTheBound()
    {
        const DateTime bound = DateTime::fromLocal(2026, 4, 1, 8, 0);
        // The payments lie one microsecond before the bound, on it and a second after it. The
        // first must be left out and the second kept, so a strict comparison would fail.
        store(payment(bound.addMicroseconds(-1)));
        store(payment(bound));
        store(payment(bound.addMicroseconds(kSecond)));
        QList<SupplierPayment> found
            = filterSupplierPaymentsAfter(supplierPaymentCollection(db()).query(), bound).all();
        // The filter alone promises no order, so the result is sorted before it is compared.
        std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.date < b.date; });
        QCOMPARE(datesOf(found, &SupplierPayment::date),
                 (QList<DateTime>{bound, bound.addMicroseconds(kSecond)}));
    }

    void purchasesBetweenIncludeBothBounds()
    {
        const DateTime from = DateTime::fromLocal(2026, 4, 1);
        const DateTime to = DateTime::fromLocal(2026, 4, 30, 23, 59, 59, 999999);
        // The outer two dates miss the range by a single microsecond: the last one of 31 March and
        // midnight of 1 May. Three of the five purchases remain.
        for (const DateTime &d : {from.addMicroseconds(-1), from, DateTime::fromLocal(2026, 4, 15), to,
                                  to.addMicroseconds(1)}) {
            store(purchase(d));
        }
        QList<PurchaseOrder> found =
            filterPurchaseOrdersBetween(purchaseOrderCollection(db()).query(), from, to).all();
        std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.date < b.date; });
        QCOMPARE(datesOf(found, &PurchaseOrder::date),
                 (QList<DateTime>{from, DateTime::fromLocal(2026, 4, 15), to}));
    }

    void dueDateOrderAppliesToTheFilteredPurchases()
    {
        const DateTime from = DateTime::fromLocal(2026, 4, 1);
        const DateTime to = DateTime::fromLocal(2026, 4, 30);
        const DateTime late = DateTime::fromLocal(2026, 5, 20);
        const DateTime early = DateTime::fromLocal(2026, 5, 5);
        // The later due date has the earlier purchase date and is stored first, so neither storing
        // order nor purchase date gives the expected result.
        store(purchase(DateTime::fromLocal(2026, 4, 3), late));
        store(purchase(DateTime::fromLocal(2026, 4, 4), early));
        store(purchase(DateTime::fromLocal(2026, 4, 5)));
        store(purchase(DateTime::fromLocal(2026, 3, 31), DateTime::fromLocal(2026, 4, 10))); // outside
        const QList<PurchaseOrder> sorted = sortPurchaseOrdersByDueDate(
            filterPurchaseOrdersBetween(purchaseOrderCollection(db()).query(), from, to)).all();
        // Purchases without a due date come first.
        QCOMPARE(datesOf(sorted, &PurchaseOrder::dueDate), (QList<DateTime>{DateTime(), early, late}));
        // In the list above an absent due date appears as DateTime(); this makes sure that it is
        // really absent and not a stored default.
        QVERIFY(!sorted[0].dueDate);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestPartnerRecords)
#include "tst_partner_records.moc"
