// Taxonomy items: the normalised key, the stored record and its look-ups.
#include "support/FixedClock.h"
#include "support/ProfileDatabaseTest.h"
#include "support/RecordLists.h"

#include "data/NormalizeName.h"
#include "data/TaxonomyItemQueries.h"

#include <QTest>

namespace {

// Builds an item without storing it. The key is derived from the name here, so a test that changes
// the name afterwards must set normalized again or the look-ups by key will miss the item.
TaxonomyItem newItem(const QString &type, const QString &name)
{
    TaxonomyItem item = initTaxonomyItem();
    item.companyId = companyIdValue();
    item.type = type;
    item.name = name;
    item.normalized = normalizeName(name);
    return item;
}

} // namespace

class TestTaxonomy : public ProfileDatabaseTest
{
    Q_OBJECT

private:
    Collection<TaxonomyItem> items() { return taxonomyItemCollection(db()); }

    // The names found, sorted.
    QStringList names(const Query<TaxonomyItem> &query)
    {
        return sortedTextsOf(query.all(), &TaxonomyItem::name);
    }

private Q_SLOTS:
    void normalizeNameGivesTheKey_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::newRow("spaces and accent") << QStringLiteral(" Lácteos ") << QStringLiteral("lacteos");
        QTest::newRow("upper case") << QStringLiteral("LACTEOS") << QStringLiteral("lacteos");
        QTest::newRow("upper-case accent") << QStringLiteral("LÁCTEOS") << QStringLiteral("lacteos");
        // The tilde makes a different letter, so Ñ is only lowered to ñ while ú loses its accent.
        // The next row's plain n therefore gives another key.
        QTest::newRow("eñe stays") << QStringLiteral("Ñandú") << QStringLiteral("ñandu");
        QTest::newRow("plain n") << QStringLiteral("nandu") << QStringLiteral("nandu");
        // Acute vowels and ü lose their marks in both cases, and the space between the words
        // stays: trimming touches the ends only.
        QTest::newRow("every vowel") << QStringLiteral("ÁÉÍÓÚÜ áéíóúü") << QStringLiteral("aeiouu aeiouu");
        // Grave accents are outside the folding: only the capital C changes here.
        QTest::newRow("other marks stay") << QStringLiteral("Crème à la") << QStringLiteral("crème à la");
        QTest::newRow("tabs and newlines") << QStringLiteral("\tPingüino\n") << QStringLiteral("pinguino");
        QTest::newRow("only spaces") << QStringLiteral("   ") << QString();
    }

    void normalizeNameGivesTheKey()
    {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QCOMPARE(normalizeName(name), key);
    }

    void newItemReadsBackItsDefaults()
    {
        // The clock has to be fixed before the item is built and stored, or lastUpdated could not
        // match it. The fraction 123456 would expose storage that cuts times to whole
        // milliseconds.
        FixedClock clock(DateTime::fromLocal(2026, 12, 31, 10, 0, 0, 123456));
        const TaxonomyItem stored = store(newItem(QStringLiteral("category"), QStringLiteral("Lácteos")));
        const TaxonomyItem back = *items().get(stored.id);
        QCOMPARE(back.normalized, QStringLiteral("lacteos"));
        QCOMPARE(back.lastUpdated, clock.now());
        QVERIFY(!back.isSynced && !back.isDeleted);
        QVERIFY(!back.description && !back.syncId && !back.values);
    }

    void attributeValuesKeepAbsentEmptyAndOrder()
    {
        TaxonomyItem none = newItem(QStringLiteral("attribute"), QStringLiteral("Talle"));
        TaxonomyItem empty = newItem(QStringLiteral("attribute"), QStringLiteral("Peso"));
        empty.values = QStringList();
        TaxonomyItem colours = newItem(QStringLiteral("attribute"), QStringLiteral("Color"));
        // The order is not alphabetical, so a store that sorted the values would fail the last
        // comparison.
        colours.values = QStringList{QStringLiteral("rojo"), QStringLiteral("azul"), QStringLiteral("verde")};
        none = store(none);
        empty = store(empty);
        colours = store(colours);
        QVERIFY(!items().get(none.id)->values);
        // An absent optional never equals one holding an empty list, so this fails if the empty
        // list comes back as absent.
        QCOMPARE(items().get(empty.id)->values, std::optional(QStringList()));
        QCOMPARE(items().get(colours.id)->values, colours.values);
    }

    void syncIdIsUniqueWhileAbsentOnesRepeat()
    {
        TaxonomyItem a = newItem(QStringLiteral("category"), QStringLiteral("Almacén"));
        a.syncId = QStringLiteral("6f9619ff-8b86-4011-b42d-00c04fc964ff");
        store(a);
        store(newItem(QStringLiteral("category"), QStringLiteral("Bebidas")));
        TaxonomyItem emptyId = newItem(QStringLiteral("category"), QStringLiteral("Limpieza"));
        emptyId.syncId = QString();
        store(emptyId);
        // Type and name differ from the first item's, so the clash has to come from syncId.
        TaxonomyItem twin = newItem(QStringLiteral("brand"), QStringLiteral("Otra"));
        twin.syncId = a.syncId;
        try {
            store(twin);
            QFAIL("second item with the same syncId stored");
        } catch (const UniqueViolation &e) {
            QCOMPARE(e.index(), QStringLiteral("TaxonomyItem.syncId"));
        }
        QCOMPARE(items().count(), 3);
    }

    void lookUpsByTypeKeyAndSyncFields()
    {
        TaxonomyItem lacteos = newItem(QStringLiteral("category"), QStringLiteral("Lacteos"));
        lacteos.isSynced = true;
        store(lacteos);
        // Has the same type and key as the item above, lacteos, and must still store: the key is
        // not unique.
        TaxonomyItem deleted = newItem(QStringLiteral("category"), QStringLiteral("LÁCTEOS"));
        deleted.isDeleted = true;
        store(deleted);
        store(newItem(QStringLiteral("brand"), QStringLiteral("Lácteos")));
        store(newItem(QStringLiteral("category"), QStringLiteral("Ñandú")));

        auto categories = [&] { return filterTaxonomyByType(items().query(), QStringLiteral("category")); };
        // The key lacteos matches two categories, the deleted one included; the brand with that
        // key falls out by type. names() sorts, so the expected list is in sorted order too, plain
        // a before Á.
        QCOMPARE(names(filterTaxonomyByNormalized(categories(), normalizeName(QStringLiteral(" Lácteos ")))),
                 (QStringList{QStringLiteral("Lacteos"), QStringLiteral("LÁCTEOS")}));
        QCOMPARE(names(filterTaxonomyItemsNotDeleted(filterTaxonomyByNormalized(categories(), QStringLiteral("lacteos")))),
                 QStringList{QStringLiteral("Lacteos")});
        QVERIFY(names(filterTaxonomyByNormalized(categories(), QStringLiteral("nandu"))).isEmpty());
        // The filter compares the text as given: a caller who passes a raw name instead of
        // normalizeName()'s result finds nothing.
        QVERIFY(names(filterTaxonomyByNormalized(categories(), QStringLiteral("Lacteos"))).isEmpty());
        // The deleted item is still listed, since this filter looks at isSynced and not at
        // isDeleted.
        QCOMPARE(names(filterTaxonomyItemsNotSynced(categories())),
                 (QStringList{QStringLiteral("LÁCTEOS"), QStringLiteral("Ñandú")}));
    }

    void propertiesByIdAre0To9()
    {
        const TaxonomyItem item = newItem(QStringLiteral("tag"), QStringLiteral("Oferta"));
        QVERIFY(items().description().readProperty(item, 9).isNull());
        try {
            // 10 is the first id past the end; it has to raise rather than return a null value
            // like the one the unset property 9 gives.
            items().description().readProperty(item, 10);
            QFAIL("no error");
        } catch (const DatabaseError &e) {
            QCOMPARE(e.message(), QStringLiteral("Unknown property with id 10"));
        }
    }
};

QTEST_GUILESS_MAIN(TestTaxonomy)
#include "tst_taxonomy.moc"
