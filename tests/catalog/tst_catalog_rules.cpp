/*
 * Checks the catalog's plain rules for names, categories, reordering and taxonomy labels, calling
 * free functions directly without a store or a screen. Nearly every test is a table of rows and a
 * short body that calls the function under test, so a new case is usually one more row. The rules
 * differ in how they treat spelling: similarity and taxonomy matching fold accents, while name
 * lists and category lookup ignore case but keep accents apart.
 */
#include "catalog/ProductCategories.h"
#include "catalog/SimilarName.h"
#include "catalog/TaxonomyMatching.h"
#include "catalog/inventory/ReorderRules.h"

#include "data/Product.h"
#include "data/ProductStock.h"
#include "data/TaxonomyItem.h"
#include "support/ProductSamples.h"

#include <QTest>

// Makes the type known to Qt's meta-type system, through which test columns store their values;
// the minStock column uses it. It has to stand at global scope, ahead of its first use.
Q_DECLARE_METATYPE(std::optional<double>)

class TestCatalogRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void similarNames_data();
    void similarNames();
    void editDistanceCounts_data();
    void editDistanceCounts();
    void nameLists_data();
    void nameLists();
    void categoriesOfProduct_data();
    void categoriesOfProduct();
    void categoryMatch_data();
    void categoryMatch();
    void settingCategories();
    void reorder_data();
    void reorder();
    void taxonomyMatching_data();
    void taxonomyMatching();
    void kindLabels();
};

void TestCatalogRules::similarNames_data()
{
    // The rows pin how many edits still count as similar: one for four letters, two for five or
    // ten. Plurals in "s" or "es" are accepted as well.
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("similar");
    QTest::newRow("plural s") << "Gaseosa" << "Gaseosas" << true;
    QTest::newRow("plural es") << "Flor" << "Flores" << true;
    QTest::newRow("accents and case") << "Lácteos" << "lacteos" << true;
    QTest::newRow("four letters, distance 1") << "Coca" << "Cola" << true;
    // Two letters differ, c to t and a to o, which is one too many for a four-letter word.
    QTest::newRow("four letters, distance 2") << "Coca" << "Coto" << false;
    QTest::newRow("ten letters, distance 2") << "Galletitas" << "Galletas" << true;
    QTest::newRow("one letter, other") << "a" << "b" << true;
    QTest::newRow("one letter, two away") << "a" << "bc" << false;
    QTest::newRow("one letter, plural") << "a" << "as" << true;
    // Similar by a distance of 1, not by folding: unlike á, the ñ is not turned into a plain
    // letter.
    QTest::newRow("ñ is a letter of its own") << "Año" << "Ano" << true;
    // Case and the accent on ú fold away, leaving ñ to n and u to i. Two edits are allowed at five
    // letters.
    QTest::newRow("ñ far apart") << "Ñandú" << "Nandi" << true;
    // Two ñ make a distance of 2 in four letters. If ñ were folded to n, the words would be equal
    // and this row would fail.
    QTest::newRow("ñ distance counts") << "Ñoño" << "Nono" << false;
    QTest::newRow("blank") << "  " << "" << false;
    // "s" is one edit from the empty text and also looks like its plural, so blank names need to
    // be ruled out before either check.
    QTest::newRow("blank and word") << "" << "s" << false;
    QTest::newRow("long and different") << "Bebidas" << "Limpieza" << false;
}

void TestCatalogRules::similarNames()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, similar);
    QCOMPARE(isSimilarName(a, b), similar);
    // Swapping the names must not change the answer, so each row is checked both ways.
    QCOMPARE(isSimilarName(b, a), similar);
}

void TestCatalogRules::editDistanceCounts_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("distance");
    QTest::newRow("equal") << "abc" << "abc" << 0;
    QTest::newRow("empty") << "" << "abcd" << 4;
    // k to s, e to i and an added g: three edits.
    QTest::newRow("kitten") << "kitten" << "sitting" << 3;
    QTest::newRow("ñ") << "año" << "ano" << 1;
}

void TestCatalogRules::editDistanceCounts()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, distance);
    QCOMPARE(editDistance(a, b), distance);
    QCOMPARE(editDistance(b, a), distance);
}

void TestCatalogRules::nameLists_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");
    // Names are trimmed, blanks dropped and repeats removed regardless of case; the first spelling
    // met is the one kept.
    QTest::newRow("repeats and blanks")
        << QStringList{" Bebidas ", "bebidas", "", "Lácteos", "BEBIDAS"}
        << QStringList{"Bebidas", "Lácteos"};
    QTest::newRow("accents are kept apart") << QStringList{"Lácteos", "Lacteos", "lácteos"}
                                            << QStringList{"Lácteos", "Lacteos"};
    QStringList many;
    QStringList first20;
    for (int i = 0; i < 25; ++i) {
        many.append(QStringLiteral("N%1").arg(i));
        if (i < 20)
            first20.append(many.last());
    }
    QTest::newRow("25 names keep 20") << many << first20;
    // Repeats must go before the limit of 20 is applied. Ten times "Uno" plus N0 to N24 gives
    // "Uno" and N0 to N18. Cutting first would leave ten "Uno" and N0 to N9, only 11 names.
    QStringList repeated(10, QStringLiteral("Uno"));
    repeated += many;
    QStringList expected{QStringLiteral("Uno")};
    expected += many.mid(0, 19);
    QTest::newRow("repeats first") << repeated << expected;
}

void TestCatalogRules::nameLists()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);
    QCOMPARE(normalizeNameList(names), expected);
}

void TestCatalogRules::categoriesOfProduct_data()
{
    QTest::addColumn<std::optional<QStringList>>("categories");
    QTest::addColumn<std::optional<QString>>("category");
    QTest::addColumn<QStringList>("expected");
    // The single category is a fallback: it counts only when the list is absent or has nothing but
    // blanks.
    QTest::newRow("list wins") << std::optional<QStringList>({"Bebidas", "Gaseosas"})
                               << std::optional<QString>("Otra") << QStringList{"Bebidas", "Gaseosas"};
    QTest::newRow("blank list, single category")
        << std::optional<QStringList>({"", "  "}) << std::optional<QString>("  Limpieza ")
        << QStringList{"Limpieza"};
    QTest::newRow("blank list, none") << std::optional<QStringList>({"", "  "})
                                      << std::optional<QString>() << QStringList();
    QTest::newRow("absent list") << std::optional<QStringList>() << std::optional<QString>("Lácteos")
                                 << QStringList{"Lácteos"};
}

void TestCatalogRules::categoriesOfProduct()
{
    QFETCH(std::optional<QStringList>, categories);
    QFETCH(std::optional<QString>, category);
    QFETCH(QStringList, expected);
    Product product = initProduct();
    product.categories = categories;
    product.category = category;
    QCOMPARE(productCategories(product), expected);
}

void TestCatalogRules::categoryMatch_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inCategory");
    QTest::newRow("spaces around") << "  bebidas " << true;
    QTest::newRow("other case") << "GASEOSAS" << true;
    QTest::newRow("only spaces") << "   " << false;
    QTest::newRow("accent folded is another") << "Lacteos" << false;
}

void TestCatalogRules::categoryMatch()
{
    QFETCH(QString, name);
    QFETCH(bool, inCategory);
    Product product = initProduct();
    // Stored with an accent, so that "Lacteos" without one finds nothing here, although
    // matchesTaxonomyName() would accept that pair.
    product.categories = QStringList{"Bebidas", "Gaseosas", "Lácteos"};
    QCOMPARE(productInCategory(product, name), inCategory);
}

void TestCatalogRules::settingCategories()
{
    Product product = initProduct();
    setProductCategories(product, {" Bebidas", "bebidas", "Gaseosas"});
    // The first name left after cleaning also goes into the single category, which keeps both
    // fields in step.
    QCOMPARE(product.categories, QStringList({"Bebidas", "Gaseosas"}));
    QCOMPARE(product.category, QString("Bebidas"));
    setProductCategories(product, {" "});
    // A list of blanks clears both fields to unset, not to an empty list or text.
    QVERIFY(!product.categories && !product.category);
}

void TestCatalogRules::reorder_data()
{
    QTest::addColumn<double>("stock");
    QTest::addColumn<std::optional<double>>("minStock");
    QTest::addColumn<QList<ProductVariant>>("variants");
    QTest::addColumn<double>("effective");
    QTest::addColumn<bool>("reorder");
    using Min = std::optional<double>;
    const QList<ProductVariant> none;
    // The minimum itself already asks for a reorder: 0 <= 0.
    QTest::newRow("stock at minimum") << 0.0 << Min(0) << none << 0.0 << true;
    // Without a minimum nothing is reordered, not even at negative stock.
    QTest::newRow("negative without minimum") << -1.0 << Min() << none << -1.0 << false;
    // The variants replace the product's own figure: 2 + 3 = 5, and the 99 is ignored.
    QTest::newRow("variants sum") << 99.0 << Min() << QList{variant("A", 2), variant("B", 3)} << 5.0
                                  << false;
    ProductVariant low = variant("A", 4);
    // Variants are judged one by one. The total of 20 is far above 4, but variant A sits exactly
    // at the product's minimum.
    QTest::newRow("variant at product minimum") << 0.0 << Min(4) << QList{low, variant("B", 16)}
                                                << 20.0 << true;
    QTest::newRow("variant under product minimum") << 0.0 << Min(10)
                                                   << QList{variant("A", 3), variant("B", 6)} << 9.0
                                                   << true;
    ProductVariant own = variant("A", 5);
    own.minStock = 2;
    QTest::newRow("variant minimum first") << 0.0 << Min(4) << QList{own} << 5.0 << false;
}

void TestCatalogRules::reorder()
{
    QFETCH(double, stock);
    QFETCH(std::optional<double>, minStock);
    QFETCH(QList<ProductVariant>, variants);
    QFETCH(double, effective);
    QFETCH(bool, reorder);
    Product product = initProduct();
    product.stock = stock;
    product.minStock = minStock;
    // Set for the rows without variants too: an empty variant list then falls back to the
    // product's own stock.
    product.hasVariants = true;
    product.variants = variants;
    QCOMPARE(effectiveStock(product), effective);
    QCOMPARE(needsReorder(product), reorder);
}

void TestCatalogRules::taxonomyMatching_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("matches");
    QTest::newRow("accent and case") << "Lácteos" << "lacteos" << true;
    QTest::newRow("exact") << "Nike" << "Nike" << true;
    QTest::newRow("capitals") << "NIKE" << "Nike" << true;
    QTest::newRow("blank around") << " Nike " << "Nike" << true;
    // Unlike isSimilarName(), this match makes no allowance for plurals.
    QTest::newRow("plural is another") << "Remeras" << "Remera" << false;
}

void TestCatalogRules::taxonomyMatching()
{
    QFETCH(QString, value);
    QFETCH(QString, name);
    QFETCH(bool, matches);
    QCOMPARE(matchesTaxonomyName(value, name), matches);
    TaxonomyItem item = initTaxonomyItem();
    item.name = name;
    item.normalized = name.trimmed().toLower();
    // Keeping a value is the exact opposite of matching the item, so both functions must change
    // together.
    QCOMPARE(keepsTaxonomyValue(value, item), !matches);
}

void TestCatalogRules::kindLabels()
{
    QCOMPARE(taxonomyKindLabel("category"), QString("Categoría"));
    QCOMPARE(taxonomyKindLabel("brand"), QString("Marca"));
    QCOMPARE(taxonomyKindLabel("attribute"), QString("Atributo"));
    QCOMPARE(taxonomyKindLabel("tag"), QString("Etiqueta"));
    // A kind that is not known gets the general label instead of an empty text.
    QCOMPARE(taxonomyKindLabel("otro"), QString("Elemento"));
}

// Starts only a QCoreApplication, so a test added here cannot create widgets.
QTEST_GUILESS_MAIN(TestCatalogRules)
#include "tst_catalog_rules.moc"
