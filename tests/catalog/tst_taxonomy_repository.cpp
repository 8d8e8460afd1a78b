/*
 * Checks the taxonomy repository, and the cached lists that read through it, on a new
 * CatalogFixture for each run of a test. Names are matched by a normalized key, so case, accents
 * and outer blanks do not separate two spellings. A test places items and products through the
 * fixture, acts through f.catalog(), then reads the stored rows back and sometimes the reasons
 * gathered in f.reasons(). Seeding turns names found on products into items; renaming and deleting
 * go the other way and rewrite the products.
 */
#include "support/CatalogFixture.h"

#include "catalog/editor/SimilarTaxonomy.h"
#include "data/MessageError.h"
#include "data/NormalizeName.h"
#include "data/TaxonomyItemQueries.h"

#include <QTest>

namespace {

// Stores an item directly in the profile, past the repository, so a test can start from a deleted
// item or as a user who may not edit. The key must be filled in here because lookups go by it.
// isSynced starts true so that a later false shows that the repository wrote the row.
TaxonomyItem storeItem(CatalogFixture &f, const QString &type, const QString &name,
                       bool deleted = false)
{
    TaxonomyItem item = initTaxonomyItem();
    item.companyId = QStringLiteral("EMPRESA_A");
    item.type = type;
    item.name = name;
    item.normalized = normalizeName(name);
    item.isSynced = true;
    item.isDeleted = deleted;
    return f.shell().profile().store(item);
}

// Applies no filter, so deleted items and other types count too, and a size check catches a stray
// row that a list by type would leave out.
QList<TaxonomyItem> allItems(CatalogFixture &f)
{
    return taxonomyItemCollection(f.db()).query().all();
}

QStringList namesOf(const QList<TaxonomyItem> &items)
{
    QStringList names;
    for (const TaxonomyItem &item : items)
        names.append(item.name);
    return names;
}

} // namespace

class TestTaxonomyRepository : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameKeyFindsTheItem();
    void similarNameAsks_data();
    void similarNameAsks();
    void blankNamesCreateNothing();
    void deletedItemComesBack();
    void seedCreatesOnePerKey();
    void twoListsSeedOnce();
    void productWriteSeedsItsNames();
    void renameMergesCategories();
    void renameMatchesByKey_data();
    void renameMatchesByKey();
    void deleteMatchesByKey_data();
    void deleteMatchesByKey();
    void deletedItemIsNotRevived();
    void countsByKey();
    void otherCompanyUntouched();
    void writersNeedTheRight();
    void brandQueryStepIsExact();
};

// "Bebidas " and "bebidas" share a key, so nothing is asked. The result is the typed text trimmed,
// while the stored item keeps its spelling. The item is still written, which is why isSynced ends
// false and one reason is recorded.
void TestTaxonomyRepository::sameKeyFindsTheItem()
{
    CatalogFixture f;
    const TaxonomyItem stored = storeItem(f, "category", "bebidas");
    bool asked = false;
    const auto ask = [&](const QString &, const QString &, const QString &) {
        asked = true;
        return std::optional<SimilarChoice>(SimilarChoice::KeepNew);
    };
    QCOMPARE(confirmSimilarTaxonomy(f.catalog().taxonomy(), "category", "Bebidas ", "Categoría", ask),
             QString("Bebidas"));
    QVERIFY(!asked);
    const QList<TaxonomyItem> items = allItems(f);
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0].name, QString("bebidas"));
    QCOMPARE(items[0].isSynced, false);
    QCOMPARE(f.reasons().take(), QStringList{"taxonomía"});
}

// An empty choice means the question ended without an answer and must act like Cancel: no result
// and no new item. A count of 1 is the "Remera" stored beforehand; 2 means "Remeras" was created
// beside it.
void TestTaxonomyRepository::similarNameAsks_data()
{
    QTest::addColumn<std::optional<SimilarChoice>>("choice");
    QTest::addColumn<std::optional<QString>>("result");
    QTest::addColumn<int>("items");
    QTest::newRow("use existing") << std::optional(SimilarChoice::UseExisting)
                                  << std::optional<QString>("Remera") << 1;
    QTest::newRow("keep new") << std::optional(SimilarChoice::KeepNew)
                              << std::optional<QString>("Remeras") << 2;
    QTest::newRow("cancel") << std::optional(SimilarChoice::Cancel) << std::optional<QString>() << 1;
    QTest::newRow("screen gone") << std::optional<SimilarChoice>() << std::optional<QString>() << 1;
}

void TestTaxonomyRepository::similarNameAsks()
{
    QFETCH(std::optional<SimilarChoice>, choice);
    QFETCH(std::optional<QString>, result);
    QFETCH(int, items);
    CatalogFixture f;
    storeItem(f, "category", "Remera");
    QStringList question;
    const auto ask = [&](const QString &kind, const QString &typed, const QString &existing) {
        question = {kind, typed, existing};
        return choice;
    };
    QCOMPARE(confirmSimilarTaxonomy(f.catalog().taxonomy(), "category", "Remeras", "Categoría", ask),
             result);
    QCOMPARE(question, QStringList({"Categoría", "Remeras", "Remera"}));
    QCOMPARE(allItems(f).size(), items);
}

// A blank name yields an empty text, which is a present value and not the nullopt of a cancelled
// question. The callback can be empty because a blank name has nothing to ask about.
void TestTaxonomyRepository::blankNamesCreateNothing()
{
    CatalogFixture f;
    QCOMPARE(confirmSimilarTaxonomy(f.catalog().taxonomy(), "brand", "  ", "Marca", {}), QString());
    // Seeding skips the blank brand and the blank tag and trims "Oferta ", so the brand list holds
    // just the "Nike" created explicitly.
    f.storeProduct("A", "1", 0, [](Product &p) { p.brand = "  "; p.tags = QStringList{" ", "Oferta "}; });
    f.catalog().taxonomy().getOrCreateTaxonomyItem("brand", "Nike ");
    f.catalog().taxonomy().seedTaxonomyFromProducts();
    QCOMPARE(namesOf(f.catalog().taxonomy().listTaxonomyItems("brand")), QStringList{"Nike"});
    QCOMPARE(namesOf(f.catalog().taxonomy().listTaxonomyItems("tag")), QStringList{"Oferta"});
}

// The lookup by key also finds a deleted row and revives it under the same id. The stored "Color"
// wins over the typed "color" and the passed description is not taken, but the passed values are.
void TestTaxonomyRepository::deletedItemComesBack()
{
    CatalogFixture f;
    const TaxonomyItem gone = storeItem(f, "attribute", "Color", true);
    const TaxonomyItem item = f.catalog().taxonomy().getOrCreateTaxonomyItem(
        "attribute", "color", QString("otra"), QStringList{"Rojo"});
    QCOMPARE(item.id, gone.id);
    QVERIFY(!item.isDeleted);
    QCOMPARE(item.name, QString("Color"));
    QVERIFY(!item.description);
    QCOMPARE(item.values, QStringList{"Rojo"});
}

void TestTaxonomyRepository::seedCreatesOnePerKey()
{
    CatalogFixture f;
    storeItem(f, "brand", "Nike", true);
    f.storeProduct("A", "1", 0, [](Product &p) {
        p.categories = QStringList{"Bebidas", "Gaseosas"};
        p.brand = "NIKE";
        p.attributes = QStringList{"Color"};
    });
    f.storeProduct("B", "2", 0, [](Product &p) {
        p.category = "bebidas";
        p.brand = "Nike";
        p.isDeleted = true;
    });
    // The four are "Bebidas", "Gaseosas", one brand and "Color". Product B adds none, since
    // "bebidas" and "Nike" fall under keys that product A already gave.
    QCOMPARE(f.catalog().taxonomy().seedTaxonomyFromProducts(), 4);
    QCOMPARE(namesOf(f.catalog().taxonomy().listTaxonomyItems("category")),
             QStringList({"Bebidas", "Gaseosas"}));
    // Beside the deleted item, the seed makes a live one with the first spelling met.
    QCOMPARE(namesOf(f.catalog().taxonomy().listTaxonomyItems("brand")), QStringList{"NIKE"});
    QVERIFY(f.reasons().take().isEmpty());
    QCOMPARE(f.catalog().taxonomy().seedTaxonomyFromProducts(), 0);
}

void TestTaxonomyRepository::twoListsSeedOnce()
{
    CatalogFixture f;
    f.storeProduct("A", "1", 0, [](Product &p) { p.brand = "Nike"; p.category = "Bebidas"; });
    QCOMPARE(namesOf(f.catalog().brandItems().value()), QStringList{"Nike"});
    QCOMPARE(namesOf(f.catalog().categoryItems().value()), QStringList{"Bebidas"});
    QCOMPARE(allItems(f).size(), 2);
    // A product stored behind the catalogue's back is not seeded until products change.
    f.storeProduct("B", "2", 0, [](Product &p) { p.brand = "Puma"; });
    // Dropping the brand list makes it reload, but a reload alone does not look at the products
    // again, so "Puma" stays out. Invalidating liveProducts makes the next read seed, and it
    // reaches the brand list without that list being invalidated itself.
    f.catalog().brandItems().invalidate();
    QCOMPARE(namesOf(f.catalog().brandItems().value()), QStringList{"Nike"});
    f.catalog().liveProducts().invalidate();
    QCOMPARE(namesOf(f.catalog().brandItems().value()), QStringList({"Nike", "Puma"}));
}

void TestTaxonomyRepository::productWriteSeedsItsNames()
{
    CatalogFixture f;
    // This read makes the list hold a value. Without it, the held() check below would pass without
    // showing that saveProduct dropped the list.
    QVERIFY(f.catalog().tagItems().value().isEmpty());
    Product product = initProduct();
    product.name = QStringLiteral("Remera");
    product.barcode = QStringLiteral("1");
    product.companyId = QStringLiteral("EMPRESA_A");
    product.tags = QStringList{"Verano"};
    f.catalog().products().saveProduct(product);
    QVERIFY(!f.catalog().tagItems().held());
    QCOMPARE(namesOf(f.catalog().tagItems().value()), QStringList{"Verano"});
}

// "gaseosas" matches by key, becomes "Bebidas" and collapses with the entry already there, and the
// single category follows the list. The two taxonomy items are not merged, so the name is listed
// twice.
void TestTaxonomyRepository::renameMergesCategories()
{
    CatalogFixture f;
    const TaxonomyItem item = storeItem(f, "category", "Gaseosas");
    storeItem(f, "category", "Bebidas");
    const Product product = f.storeProduct("A", "1", 0, [](Product &p) {
        p.categories = QStringList{"gaseosas", "Bebidas"};
    });
    f.catalog().taxonomy().renameTaxonomyItem(item.id, "Bebidas", std::nullopt);
    QCOMPARE(f.product(product.id)->categories, QStringList{"Bebidas"});
    QCOMPARE(f.product(product.id)->category, QString("Bebidas"));
    QCOMPARE(namesOf(f.catalog().taxonomy().listTaxonomyItems("category")),
             QStringList({"Bebidas", "Bebidas"}));
    QCOMPARE(f.reasons().take(), QStringList{"taxonomía"});
}

void TestTaxonomyRepository::renameMatchesByKey_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("field");
    QTest::newRow("brand") << "brand" << "brand";
    QTest::newRow("tag") << "tag" << "tags";
    QTest::newRow("attribute") << "attribute" << "attributes";
}

namespace {

QStringList entriesOf(const Product &p, const QString &field)
{
    if (field == QLatin1String("brand"))
        return p.brand ? QStringList{*p.brand} : QStringList();
    return (field == QLatin1String("tags") ? p.tags : p.attributes).value_or(QStringList());
}

// A brand takes the first value and drops the rest, so the list must not be empty for that field.
void setEntries(Product &p, const QString &field, const QStringList &values)
{
    if (field == QLatin1String("brand"))
        p.brand = values.first();
    else if (field == QLatin1String("tags"))
        p.tags = values;
    else
        p.attributes = values;
}

} // namespace

void TestTaxonomyRepository::renameMatchesByKey()
{
    QFETCH(QString, type);
    QFETCH(QString, field);
    CatalogFixture f;
    const TaxonomyItem item = storeItem(f, type, "Nike");
    const bool list = field != QLatin1String("brand");
    const Product a = f.storeProduct("A", "1", 0, [&](Product &p) {
        // "NIKE" is renamed in place and "nike " folds into it, which leaves "Rojo" and "Nike
        // Sport" in their old order.
        setEntries(p, field, list ? QStringList{"Rojo", "NIKE", "nike "} : QStringList{"NIKE"});
    });
    const Product b = f.storeProduct("B", "2", 0, [&](Product &p) { setEntries(p, field, {"Puma"}); });
    f.catalog().taxonomy().renameTaxonomyItem(item.id, "Nike Sport", QString("Zapatillas"));
    QCOMPARE(entriesOf(*f.product(a.id), field),
             list ? QStringList({"Rojo", "Nike Sport"}) : QStringList{"Nike Sport"});
    QCOMPARE(entriesOf(*f.product(b.id), field), QStringList{"Puma"});
    QVERIFY(!f.product(a.id)->isSynced);
    const TaxonomyItem renamed = *taxonomyItemCollection(f.db()).get(item.id);
    // The key has to follow the new name, or a lookup for "Nike Sport" would miss the item.
    QCOMPARE(renamed.normalized, QString("nike sport"));
    QCOMPARE(renamed.description, QString("Zapatillas"));
}

void TestTaxonomyRepository::deleteMatchesByKey_data()
{
    renameMatchesByKey_data();
}

void TestTaxonomyRepository::deleteMatchesByKey()
{
    QFETCH(QString, type);
    QFETCH(QString, field);
    CatalogFixture f;
    const TaxonomyItem item = storeItem(f, type, "Nike");
    const bool list = field != QLatin1String("brand");
    const Product a = f.storeProduct("A", "1", 0, [&](Product &p) {
        setEntries(p, field, list ? QStringList{"NIKE", "Rojo", "Nike"} : QStringList{"NIKE"});
    });
    f.catalog().taxonomy().deleteTaxonomyItem(item.id);
    // entriesOf gives an empty list for a brand just when the brand has no value, so this also
    // shows that the field is cleared and not set to an empty text.
    QCOMPARE(entriesOf(*f.product(a.id), field), list ? QStringList{"Rojo"} : QStringList());
    QVERIFY(taxonomyItemCollection(f.db()).get(item.id)->isDeleted);
    QCOMPARE(f.reasons().take(), QStringList{"taxonomía"});
}

// The brand stays away because deleting the item also took "NIKE" off the product, leaving nothing
// to seed from. The deleted row alone would not prevent it: seedCreatesOnePerKey gets a live item
// beside a deleted one.
void TestTaxonomyRepository::deletedItemIsNotRevived()
{
    CatalogFixture f;
    f.storeProduct("A", "1", 0, [](Product &p) { p.brand = "NIKE"; });
    const QList<TaxonomyItem> brands = f.catalog().brandItems().value();
    QCOMPARE(namesOf(brands), QStringList{"NIKE"});
    f.catalog().taxonomy().deleteTaxonomyItem(brands[0].id);
    f.catalog().liveProducts().invalidate();
    QVERIFY(f.catalog().brandItems().value().isEmpty());
}

// Products are counted, not entries: A has the tag twice but adds 1, deleted B adds 1, and
// "Ofertas" on C has another key, which makes 2.
void TestTaxonomyRepository::countsByKey()
{
    CatalogFixture f;
    f.storeProduct("A", "1", 0, [](Product &p) { p.tags = QStringList{"Oferta", "oferta"}; });
    f.storeProduct("B", "2", 0, [](Product &p) { p.tags = QStringList{"OFERTA"}; p.isDeleted = true; });
    f.storeProduct("C", "3", 0, [](Product &p) { p.tags = QStringList{"Ofertas"}; });
    f.storeProduct("D", "4", 0, [](Product &p) { p.category = "Lácteos"; });
    TaxonomyRepository &taxonomy = f.catalog().taxonomy();
    QCOMPARE(taxonomy.countProductsWithTaxonomy("tag", "oferta "), 2);
    QCOMPARE(taxonomy.countProductsWithTaxonomy("category", "lacteos"), 1);
    QCOMPARE(taxonomy.countProductsWithTaxonomy("brand", "oferta"), 0);
    QCOMPARE(taxonomy.countProductsWithTaxonomy("tag", " "), 0);
}

// The products belong to company "1" while the item is under EMPRESA_A, so a matching brand must
// not be enough. isSynced is set true so that a write would show even if it left the brand
// unchanged.
void TestTaxonomyRepository::otherCompanyUntouched()
{
    CatalogFixture f;
    const TaxonomyItem item = storeItem(f, "brand", "Nike");
    const Product other = f.storeProduct("A", "1", 0, [](Product &p) {
        p.brand = "Nike";
        p.companyId = "1";
        p.isSynced = true;
    });
    TaxonomyRepository &taxonomy = f.catalog().taxonomy();
    QCOMPARE(taxonomy.countProductsWithTaxonomy("brand", "Nike"), 0);
    f.storeProduct("B", "2", 0, [](Product &p) { p.brand = "Puma"; p.companyId = "1"; });
    QCOMPARE(taxonomy.seedTaxonomyFromProducts(), 0);
    taxonomy.renameTaxonomyItem(item.id, "Adidas", std::nullopt);
    taxonomy.deleteTaxonomyItem(item.id);
    const Product stored = *f.product(other.id);
    QCOMPARE(stored.brand, QString("Nike"));
    QVERIFY(stored.isSynced);
}

void TestTaxonomyRepository::writersNeedTheRight()
{
    CatalogFixture f(QStringLiteral("CAJERO"));
    const TaxonomyItem item = storeItem(f, "brand", "Nike");
    QVERIFY_THROWS_EXCEPTION(MessageError,
                             f.catalog().taxonomy().renameTaxonomyItem(item.id, "X", std::nullopt));
    QVERIFY_THROWS_EXCEPTION(MessageError, f.catalog().taxonomy().deleteTaxonomyItem(item.id));
    QCOMPARE(taxonomyItemCollection(f.db()).get(item.id)->name, QString("Nike"));
}

// This query step compares the brand text as stored, so "nike" misses "Nike", unlike the
// repository's matching by key.
void TestTaxonomyRepository::brandQueryStepIsExact()
{
    CatalogFixture f;
    f.storeProduct("Zapatilla", "1", 0, [](Product &p) { p.brand = QStringLiteral("Nike"); });
    const Query<Product> all = productCollection(f.db()).query();
    QCOMPARE(filterProductsByBrand(all, "Nike").count(), 1);
    QCOMPARE(filterProductsByBrand(all, "nike").count(), 0);
    QCOMPARE(filterProductsByCompany(all, "1").count(), 0);
}

QTEST_GUILESS_MAIN(TestTaxonomyRepository)
#include "tst_taxonomy_repository.moc"
