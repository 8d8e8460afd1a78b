// The query machinery (conditions, and/or groups, orders, all/first/count) and the named
// steps on products.
#include "support/ProfileDatabaseTest.h"

#include "data/ProductQueries.h"

#include <QHash>
#include <QTest>

namespace {

// The barcode doubles as the name and identifies the product in the expected lists. For the shop
// id, std::nullopt and an empty QString are different cases and must not be swapped.
Product product(const QString &barcode, double price, std::optional<QString> woo = std::nullopt,
                bool synced = false, bool deleted = false)
{
    Product p = initProduct();
    p.barcode = barcode;
    p.companyId = companyIdValue();
    p.name = barcode;
    p.price = price;
    p.stock = 1;
    p.wooCommerceId = woo;
    p.isSynced = synced;
    p.isDeleted = deleted;
    return p;
}

// Keeps the order of the query, so a comparison with it checks sorting as well as selection.
QStringList barcodes(const QList<Product> &products)
{
    QStringList list;
    for (const Product &p : products)
        list << p.barcode;
    return list;
}

QString price() { return QStringLiteral("price"); }

// Takes and returns the query by value, so it can be wrapped around other steps and the caller's
// query stays as it was.
Query<Product> sortProductsForTest(Query<Product> query)
{
    query.orderBy(price());
    return query;
}

} // namespace

// Each test builds its queries from all() over the same five products, which init() stores anew,
// so a test may change rows without affecting the others.
class TestRecordQueries : public ProfileDatabaseTest
{
    Q_OBJECT

private:
    Query<Product> all() { return productCollection(db()).query(); }

private Q_SLOTS:
    // This slot hides the one of the base class, which therefore has to be called explicitly, and
    // before the first write.
    void init()
    {
        ProfileDatabaseTest::init();
        // The values are chosen to split the rows: b and c share a price, only a lacks a shop id
        // while b has an empty one, c and d are deleted, and the capital E sorts before the small
        // letters.
        QList<Product> products{
            product(QStringLiteral("a"), 100, std::nullopt, false, false),
            product(QStringLiteral("b"), 200, QString(), true, false),
            product(QStringLiteral("c"), 200, QStringLiteral("55"), true, true),
            product(QStringLiteral("d"), 300.000001, QStringLiteral("56"), false, true),
            product(QStringLiteral("E"), 50, QStringLiteral("57"), true, false),
        };
        db().write([&](WriteTxn &txn) { productCollection(db()).putAll(txn, products); });
    }

    void comparisonsHonourTheirBoundFlags_data()
    {
        QTest::addColumn<QueryCondition>("condition");
        QTest::addColumn<QStringList>("expected");
        // The stored price is 300.000001. Equality on reals accepts that difference of 0.000001,
        // so d matches 300.
        QTest::newRow("equal real within epsilon")
            << QueryCondition::equal(price(), 300.0) << QStringList{QStringLiteral("d")};
        QTest::newRow("greater, bound included")
            << QueryCondition::greater(price(), 200.0, true)
            << QStringList{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
        QTest::newRow("greater, bound excluded")
            << QueryCondition::greater(price(), 200.0, false) << QStringList{QStringLiteral("d")};
        QTest::newRow("less, bound included")
            << QueryCondition::less(price(), 100.0, true)
            << QStringList{QStringLiteral("a"), QStringLiteral("E")};
        QTest::newRow("less, bound excluded")
            << QueryCondition::less(price(), 100.0, false) << QStringList{QStringLiteral("E")};
        QTest::newRow("between, both bounds included")
            << QueryCondition::between(price(), 100.0, 200.0)
            << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        QTest::newRow("text equality respects case")
            << QueryCondition::equal(QStringLiteral("barcode"), QStringLiteral("e")) << QStringList();
        // Case sensitivity is on by default and is switched off on the condition itself, which is
        // why this row needs a named variable.
        QueryCondition ignoringCase = QueryCondition::equal(QStringLiteral("barcode"), QStringLiteral("e"));
        ignoringCase.caseSensitive = false;
        QTest::newRow("text equality ignoring case") << ignoringCase << QStringList{QStringLiteral("E")};
        // Product b holds an empty text, and that is a value: only a counts as absent.
        QTest::newRow("absent") << QueryCondition::absent(QStringLiteral("wooCommerceId"))
                                << QStringList{QStringLiteral("a")};
        QTest::newRow("bool") << QueryCondition::equal(QStringLiteral("isSynced"), true)
                              << QStringList{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("E")};
    }

    void comparisonsHonourTheirBoundFlags()
    {
        QFETCH(QueryCondition, condition);
        QFETCH(QStringList, expected);
        expected.sort(); // the character-code order of the barcode sort
        QCOMPARE(barcodes(all().where(condition).orderBy(QStringLiteral("barcode")).all()), expected);
        // count() has to agree with all() for the same condition, though no order is given here.
        QCOMPARE(all().where(condition).count(), expected.size());
    }

    // orElse() joins the next condition with "or" instead of "and". The steps read from the inside
    // out: no shop id gives a, an empty one adds b, and not synced adds d.
    void orAndGroupsCombineConditions()
    {
        // Products for the shop push: no shop id, an empty one, or not synced.
        Query<Product> push = filterNotSynced(
            filterProductsByWooCommerceId(filterProductsWithoutWooCommerceId(all()).orElse(), QString()).orElse());
        QCOMPARE(barcodes(push.orderBy(QStringLiteral("barcode")).all()),
                 (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("d")}));

        // (price 200 or price 50) and not deleted
        Query<Product> grouped = all().group([](Query<Product> &g) {
            // The group keeps the "or" together before the deleted filter is added. The prices
            // pick b, c and E, and the filter then removes c. Without the group, with "and"
            // binding tighter as in SQL, the filter would apply to price 50 alone and c would
            // stay.
            g.where(QueryCondition::equal(price(), 200.0)).orElse().where(QueryCondition::equal(price(), 50.0));
        });
        grouped = filterNotDeleted(grouped);
        QCOMPARE(barcodes(grouped.orderBy(QStringLiteral("barcode")).all()),
                 (QStringList{QStringLiteral("E"), QStringLiteral("b")}));
    }

    // The second order only settles ties of the first: b and c both cost 200, and the descending
    // barcode puts c ahead.
    void ordersApplyInSequence()
    {
        const QList<Product> ordered = all()
                                           .orderBy(price(), SortDirection::Descending)
                                           .orderBy(QStringLiteral("barcode"), SortDirection::Descending)
                                           .all();
        QCOMPARE(barcodes(ordered),
                 (QStringList{QStringLiteral("d"), QStringLiteral("c"), QStringLiteral("b"),
                              QStringLiteral("a"), QStringLiteral("E")}));
        // Filtering happens before the first row is taken: d and c are dearer or equal but
        // deleted, so b leads. With no match, first() returns no value.
        QCOMPARE(filterNotDeleted(all()).orderBy(price(), SortDirection::Descending).first()->barcode,
                 QStringLiteral("b"));
        QVERIFY(!all().where(QueryCondition::equal(price(), 1.0)).first());
    }

    void sharedSyncSteps()
    {
        QCOMPARE(barcodes(filterNotDeleted(all()).orderBy(QStringLiteral("barcode")).all()),
                 (QStringList{QStringLiteral("E"), QStringLiteral("a"), QStringLiteral("b")}));
        // A soft-deleted product still waits to be sent.
        QCOMPARE(barcodes(filterProductsNotSynced(all()).orderBy(QStringLiteral("barcode")).all()),
                 (QStringList{QStringLiteral("a"), QStringLiteral("d")}));
        // The two steps add up: of the unsynced a and d, only a is not deleted.
        QCOMPARE(filterProductsNotSynced(filterNotDeleted(all())).count(), 1);
    }

    // Looking for an empty shop id must find b and not a. If absent and empty were treated alike,
    // both calls would return the two products.
    void wooCommerceIdStepsTellEmptyFromAbsent()
    {
        QCOMPARE(barcodes(filterProductsWithoutWooCommerceId(all()).all()), QStringList{QStringLiteral("a")});
        QCOMPARE(barcodes(filterProductsByWooCommerceId(all(), QString()).all()), QStringList{QStringLiteral("b")});
        QCOMPARE(barcodes(filterProductsByWooCommerceId(all(), QStringLiteral("56")).all()),
                 QStringList{QStringLiteral("d")});
    }

    // Property names become part of the SQL text and cannot be bound like values, so a name that
    // is not a known property has to throw. A list property is refused for plain equality as well.
    // The final count shows that the table is intact.
    void unknownOrListPropertiesAreRefused()
    {
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 all().where(QueryCondition::equal(QStringLiteral("nombre"), QStringLiteral("x"))));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, all().orderBy(QStringLiteral("id; DROP TABLE Product")));
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 all().where(QueryCondition::equal(QStringLiteral("tags"), QStringLiteral("x"))).all());
        QCOMPARE(productCollection(db()).count(), 5);
    }

    void onlyPropertiesReadsTheNamedOnes()
    {
        Query<Product> query = sortProductsForTest(all());
        query.onlyProperties({QStringLiteral("barcode"), price()});
        const std::optional<Product> first = query.first();
        QVERIFY(first);
        QCOMPARE(first->barcode, QStringLiteral("E"));
        QCOMPARE(first->price, 50.0);
        // The id is filled in although it was not asked for, so a partly read product can still be
        // traced to its row.
        QVERIFY(first->id != kAutoId);
        // What was not asked keeps the absent-value default.
        QCOMPARE(first->name, QString());
        // The stored stock is 1, so NaN shows that the column was not read. It needs qIsNaN
        // because NaN is not equal even to itself.
        QVERIFY(qIsNaN(first->stock));
        QCOMPARE(query.all().size(), 5);
        // The list of properties goes through the same name check as where() and orderBy().
        QVERIFY_THROWS_EXCEPTION(DatabaseError, all().onlyProperties({QStringLiteral("\"id\"; --")}));
    }

    void listStepsMatchWholeElements_data()
    {
        QTest::addColumn<bool>("byTag");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QStringList>("expected");
        const auto row = [](const char *name, bool byTag, const QString &element, const QStringList &expected) {
            QTest::newRow(name) << byTag << element << expected;
        };
        row("exact tag", true, QStringLiteral("Oferta"), {QStringLiteral("a"), QStringLiteral("b")});
        row("letter case counts", true, QStringLiteral("oferta"), {QStringLiteral("c")});
        row("a part of an element does not match", true, QStringLiteral("Ofert"), {});
        row("an element does not match a longer text", true, QStringLiteral("Oferta x"), {});
        // The element contains the very characters that separate elements in JSON text, so a plain
        // text search could take it for two elements, or the reverse.
        row("quotes and commas are plain text", true, QStringLiteral("a\",\"b"), {QStringLiteral("E")});
        // Only E has an empty text among its tags. The empty list of d and the NULL of the older
        // row do not match.
        row("empty text matches an empty element only", true, QString(), {QStringLiteral("E")});
        row("exact attribute", false, QStringLiteral("Color"), {QStringLiteral("b")});
        // The same word is a tag of a and b, so a step that searched the wrong column would return
        // them.
        row("tags are not attributes", false, QStringLiteral("Oferta"), {});
    }

    // a and b hold "Oferta", c "oferta", d an empty list, E odd texts; an older row holds NULL.
    void listStepsMatchWholeElements()
    {
        QFETCH(bool, byTag);
        QFETCH(QString, element);
        QFETCH(QStringList, expected);
        const QHash<QString, QStringList> tags{
            {QStringLiteral("a"), {QStringLiteral("Oferta")}},
            {QStringLiteral("b"), {QStringLiteral("Nuevo"), QStringLiteral("Oferta")}},
            {QStringLiteral("c"), {QStringLiteral("oferta"), QStringLiteral("Ofertas")}},
            {QStringLiteral("d"), {}},
            {QStringLiteral("E"), {QStringLiteral("a\",\"b"), QString()}},
        };
        db().write([&](WriteTxn &txn) {
            // The list is read completely before the loop starts, so the puts do not disturb it.
            // Each product keeps its id and the put updates its row.
            for (Product &p : all().all()) {
                p.tags = tags.value(p.barcode);
                if (p.barcode == QLatin1String("b"))
                    p.attributes = QStringList{QStringLiteral("Color")};
                productCollection(db()).put(txn, p);
            }
            Product older = product(QStringLiteral("f"), 1);
            productCollection(db()).put(txn, older);
        });
        // Plain SQL sets the NULLs directly in the row, bypassing the record code. No expected
        // list contains f, so both steps must pass over it.
        db().exec(QStringLiteral("UPDATE \"Product\" SET \"tags\" = NULL, \"attributes\" = NULL "
                                 "WHERE \"barcode\" = 'f'"));
        const Query<Product> query = byTag ? filterProductsByTag(all(), element)
                                           : filterProductsByAttribute(all(), element);
        // orderBy() changes the query it is called on, so it works on a copy and the const query
        // stays usable for the count.
        QCOMPARE(barcodes(Query<Product>(query).orderBy(QStringLiteral("barcode")).all()), expected);
        QCOMPARE(query.count(), expected.size());
    }

    void distinctElementsReadsEachTextOnce()
    {
        db().write([&](WriteTxn &txn) {
            for (Product &p : all().all()) {
                p.tags = QStringList{QStringLiteral("x"), p.barcode};
                productCollection(db()).put(txn, p);
            }
        });
        // The filter applies before the elements are gathered. The live products a, b and E each
        // contribute "x" and their own barcode; "x" appears once, and "c" and "d" are missing
        // because their products are deleted.
        QStringList elements = filterNotDeleted(all()).distinctElements(QStringLiteral("tags"));
        elements.sort();
        QCOMPARE(elements, (QStringList{QStringLiteral("E"), QStringLiteral("a"), QStringLiteral("b"),
                                        QStringLiteral("x")}));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, all().distinctElements(QStringLiteral("barcode")));
        // Asking whether a plain text property holds an element is refused, the counterpart of
        // refusing equality on a list.
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 all().where(QueryCondition::holds(QStringLiteral("barcode"), QStringLiteral("a"))).count());
    }

    void valuesAreBoundNotSpliced()
    {
        // Pasted into the SQL text, the quote would end the literal and the added condition would
        // be true for every row. Bound as a value it is just a barcode nobody has, so the count is
        // 0.
        const QString hostile = QStringLiteral("a' OR '1'='1");
        QCOMPARE(all().where(QueryCondition::equal(QStringLiteral("barcode"), hostile)).count(), 0);
        QCOMPARE(filterProductsByTag(all(), hostile).count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestRecordQueries)
#include "tst_record_queries.moc"
