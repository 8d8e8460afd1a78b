/*
 * Checks filtering, dropdown entries, tile texts, stock alerts and usage counts as plain functions
 * over product lists, with no window and no database. An InventoryIndex is built from a list and
 * then asked for the ids that pass a set of filters or for the number of products per name. Two
 * ways of comparing names meet here: the filters ignore capitals but keep accents, while the usage
 * counts fold accents as well.
 */
#include "catalog/inventory/InventoryFilter.h"

#include "data/NormalizeName.h"
#include "data/Product.h"
#include "data/TaxonomyItem.h"

#include <QTest>

namespace {

// Starts from initProduct(), so fields not set here hold its defaults. edit runs last and may
// override any of them; an empty function is skipped because calling it would throw.
Product product(qint64 id, const QString &name, const QString &barcode,
                const std::function<void(Product &)> &edit = {})
{
    Product p = initProduct();
    p.id = id;
    p.name = name;
    p.barcode = barcode;
    p.price = 1500;
    p.stock = 3;
    if (edit)
        edit(p);
    return p;
}

TaxonomyItem item(const QString &name)
{
    TaxonomyItem i;
    i.name = name;
    return i;
}

// 1 Yerba Abc (brand Taragüí, category Almacén, tag Oferta), 2 a barcode with ABC and no
// brand, 3 a product filed only under a category no item has.
QList<Product> sample()
{
    // The ids follow the positions, 1 at index 0, and each product has the stock of 3 set by
    // product(). The alert test relies on both.
    return {product(1, "Yerba Abc", "779", [](Product &p) {
                p.brand = "Taragüí";
                p.categories = QStringList{"Almacén"};
                p.tags = QStringList{"Oferta"};
            }),
            product(2, "Fideos", "ZZABC1"),
            product(3, "Vela", "55", [](Product &p) {
                // The padded names must come out as "Bazar", "Luz" and "Hogar" in the dropdowns,
                // and the empty tag must give no entry.
                p.category = " Bazar ";
                p.brand = " Luz ";
                p.tags = QStringList{" Hogar ", ""};
            })};
}

} // namespace

class TestInventoryFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void visible_data();
    void visible();
    void dropdownEntries();
    void goneFilterShowsAllButStillFilters();
    void tileTexts();
    void alertCountUsesTheOwnStock();
    void taxonomyCountsFoldAccents();
};

void TestInventoryFilter::taxonomyCountsFoldAccents()
{
    const QList<Product> products = {
        product(1, "Leche", "1", [](Product &p) {
            p.categories = QStringList{"lacteos"};
            p.tags = QStringList{"Lácteos", "LACTEOS"}; // one product counts once per key
        }),
        product(2, "Queso", "2", [](Product &p) { p.categories = QStringList{"Lácteos"}; }),
        product(3, "Café", "3", [](Product &p) { p.attributes = QStringList{"Tamaño"}; }),
        product(4, "Yerba", "4", [](Product &p) {
            p.brand = " Playadito ";
            p.tags = QStringList{"  "};
        })};
    const QString key = normalizeName("Lácteos");
    const InventoryIndex index(products);
    // "lacteos" on product 1 and "Lácteos" on product 2 fall under one key, which makes 2.
    QCOMPARE(index.usageCounts("category").value(key), 2);
    QCOMPARE(index.usageCounts("tag").value(key), 1);
    QCOMPARE(index.usageCounts("attribute").value(normalizeName("TAMAÑO")), 1);
    // Counts are kept per kind of name: the key that has 2 as a category has none as a brand.
    QCOMPARE(index.usageCounts("brand").value(key), 0);
    // A brand counts trimmed; a blank name counts nowhere.
    QCOMPARE(index.usageCounts("brand"), (QHash<QString, int>{{"playadito", 1}}));
    QVERIFY(!index.usageCounts("tag").contains(QString()));
    // The product filter does not fold accents: "Ver" on Lácteos lists the exact spelling.
    InventoryFilters filters;
    filters.tag = "Lácteos";
    QCOMPARE(InventoryIndex(products).visibleIds(filters), QList<qint64>{1});
    // Switched off again because the filters apply together; a tag left set would narrow the
    // category check.
    filters.tag = kAllFilter;
    filters.category = "Lácteos";
    // Product 1 is filed under "lacteos", so one product is listed where the usage count above
    // says two.
    QCOMPARE(InventoryIndex(products).visibleIds(filters), QList<qint64>{2});
}

// kAllFilter in a column means that this filter is off; an empty query likewise lets every product
// pass.
void TestInventoryFilter::visible_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("brand");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QList<qint64>>("ids");
    const QString all = kAllFilter;
    QTest::newRow("nothing set") << "" << all << all << all << QList<qint64>{1, 2, 3};
    // Found in the name "Yerba Abc" and in the barcode "ZZABC1", whatever the capitals.
    QTest::newRow("name or barcode") << "abc" << all << all << all << QList<qint64>{1, 2};
    // The trailing blank is part of the search, and nothing follows "Abc" in the name of product
    // 1, so no product is left.
    QTest::newRow("query not trimmed") << "abc " << all << all << all << QList<qint64>{};
    QTest::newRow("brand in other capitals") << "" << all << "TARAGÜÍ" << all << QList<qint64>{1};
    // "Fideos" is the name of product 2, which has no brand; a brand filter must not fall back on
    // the name.
    QTest::newRow("no brand under a brand") << "" << all << "Fideos" << all << QList<qint64>{};
    QTest::newRow("category trimmed, any case") << "" << " almacén " << all << all
                                                << QList<qint64>{1};
    QTest::newRow("category only on products") << "" << "Bazar" << all << all << QList<qint64>{3};
    // Unlike kAllFilter, a blank category is a filter that is set. It matches nothing, not even
    // product 2, which has no category.
    QTest::newRow("blank category matches none") << "" << "  " << all << all << QList<qint64>{};
    QTest::newRow("tag in other capitals") << "" << all << all << "oferta" << QList<qint64>{1};
    QTest::newRow("accents not folded") << "" << "Almacen" << all << all << QList<qint64>{};
    QTest::newRow("all four") << "yer" << "Almacén" << "Taragüí" << "Oferta" << QList<qint64>{1};
}

void TestInventoryFilter::visible()
{
    QFETCH(QString, query);
    QFETCH(QString, category);
    QFETCH(QString, brand);
    QFETCH(QString, tag);
    QFETCH(QList<qint64>, ids);
    const InventoryIndex index(sample());
    // The values go in by position, so their order must follow the fields of InventoryFilters. All
    // four are strings: a changed field order would still compile and swap the filters.
    QCOMPARE(index.visibleIds({query, category, brand, tag}), ids);
}

void TestInventoryFilter::dropdownEntries()
{
    const QList<Product> products = sample();
    QCOMPARE(categoryFilterEntries(products, {item("Almacén"), item("Limpieza")}),
             (QStringList{"Todas", "Almacén", "Limpieza", "Bazar"}));
    // The order counts: "Todas", then the taxonomy items, then names found only on products. "Luz"
    // comes from the item and is not repeated for the " Luz " of product 3.
    QCOMPARE(brandFilterEntries(products, {item("Luz")}), (QStringList{"Todas", "Luz", "Taragüí"}));
    QCOMPARE(tagFilterEntries(products, {}), (QStringList{"Todas", "Oferta", "Hogar"}));
}

void TestInventoryFilter::goneFilterShowsAllButStillFilters()
{
    const QStringList entries = brandFilterEntries(sample(), {});
    QCOMPARE(shownFilterEntry(entries, "Taragüí"), QStringLiteral("Taragüí"));
    // A name that is no entry is shown as "Todas", yet the filter below still applies: no product
    // has this brand, so the list is empty.
    QCOMPARE(shownFilterEntry(entries, "Marolio"), kAllFilter);
    InventoryFilters filters;
    filters.brand = "Marolio";
    QVERIFY(InventoryIndex(sample()).visibleIds(filters).isEmpty());
}

void TestInventoryFilter::tileTexts()
{
    Product p = product(1, "Yerba", "779", [](Product &p) {
        p.stock = 2.5;
        p.unitOfMeasure = "Kg";
    });
    // A stock with a fraction gets two decimals, a whole one none, as the 3 below shows; the price
    // has one decimal.
    QCOMPARE(productTileSubtitle(p), QStringLiteral("SKU: 779 | Stock: 2.50 Kg | $1500.0"));
    p.stock = 3;
    QCOMPARE(productTileSubtitle(p), QStringLiteral("SKU: 779 | Stock: 3 Kg | $1500.0"));

    ProductVariant v = initProductVariant();
    v.stock = 4;
    p.variants = QList<ProductVariant>{v, v};
    QCOMPARE(variantBadgeCount(p), 0); // variants kept but not sold through them
    p.hasVariants = true;
    QCOMPARE(variantBadgeCount(p), 2);
    // Once hasVariants is set, the stock shown is the sum of the variants, 4 + 4 = 8, and the
    // product's own 3 is left out.
    QCOMPARE(productTileSubtitle(p), QStringLiteral("SKU: 779 | Stock: 8 Kg | $1500.0"));
}

void TestInventoryFilter::alertCountUsesTheOwnStock()
{
    QList<Product> products = sample();
    QCOMPARE(stockAlertCount(products), 0);
    products[0].minStock = 3; // stock equal to the minimum
    products[1].minStock = 2;
    products[2].minStock = 5;
    products[2].hasVariants = true; // variants high, own stock low: counted
    ProductVariant v = initProductVariant();
    v.stock = 50;
    products[2].variants = QList<ProductVariant>{v};
    // An alert needs a stock at or below the minimum. With 3 in stock each, the minimums 3 and 5
    // count and 2 does not, which makes two.
    QCOMPARE(stockAlertCount(products), 2);
}

// No widget is used, so the variant without a GUI application is enough.
QTEST_GUILESS_MAIN(TestInventoryFilter)
#include "tst_inventory_filter.moc"
