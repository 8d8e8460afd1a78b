// Taxonomy on the fake shop: names matched without case or blanks over pages, the
// "term_exists" answer, the brand's way from the brands endpoint to the WordPress taxonomies,
// the global "Marca" attribute and its fallback, pushTaxonomyItem by type, and search texts
// and credentials kept out of the addresses.

#include "WooPushFixture.h"

#include "webstore/woo/WooConnection.h"
#include "webstore/woo/WooTaxonomy.h"

#include <QTest>

namespace {

// What the taxonomy functions take to reach a shop. The credentials travel in the headers, so the
// base address stays free of them.
struct Shop
{
    QString base;
    HttpHeaders headers;
};

Shop shopOf(WooPushFixture &fx)
{
    return {wooApiBase(fx.shop().rootUrl()), wooAuthHeaders(fx.shop().consumerKey(), fx.shop().consumerSecret())};
}

// Waits for the lookup or creation of a category. The result is the shop's id, or nullopt when
// there is none.
std::optional<qint64> category(WooPushFixture &fx, const QString &name)
{
    const Shop shop = shopOf(fx);
    return QCoro::waitFor(ensureWooCategory(name, shop.base, shop.headers, QString()));
}

// As for categories, but the id may come from the brands endpoint or from a WordPress taxonomy,
// depending on what the shop offers.
std::optional<qint64> brand(WooPushFixture &fx, const QString &name)
{
    const Shop shop = shopOf(fx);
    return QCoro::waitFor(ensureWooBrand(name, shop.base, shop.headers, QString()));
}

// Returns a plain attribute, not an optional: when the shop has no global one and refuses to make
// it, the product still gets a "Marca" attribute, with id 0.
WooProductAttribute brandAttributeOf(WooPushFixture &fx, const QString &name)
{
    const Shop shop = shopOf(fx);
    return QCoro::waitFor(buildBrandAttribute(name, shop.base, shop.headers));
}

} // namespace

class WooTaxonomyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void categoryFoundWithoutCaseOrBlanks_data()
    {
        QTest::addColumn<QString>("onShop");
        QTest::addColumn<QString>("asked");
        QTest::newRow("case and blanks") << "Bebidas" << "  BEBIDAS ";
        // Case is ignored for accented letters too, so "É" matches "é".
        QTest::newRow("accents kept") << "Almacén" << "ALMACÉN";
    }
    void categoryFoundWithoutCaseOrBlanks()
    {
        QFETCH(QString, onShop);
        QFETCH(QString, asked);
        WooPushFixture fx;
        const int id = fx.shop().addTerm(QStringLiteral("categories"), onShop);
        QCOMPARE(category(fx, asked), std::optional<qint64>(id));
        // No POST shows that the existing term was used, not a second one made.
        QVERIFY(fx.shop().requestsTo("POST", QStringLiteral("/wc/v3/products/categories")).isEmpty());
    }

    // All 120 numbered tags contain the searched text and come before the exact one. Taking the
    // first hit would give "oferta 1", and stopping after one page would miss "Oferta" and create
    // a duplicate. Two GETs reach it.
    void searchReadsFurtherPages()
    {
        WooPushFixture fx;
        for (int i = 1; i <= 120; ++i)
            fx.shop().addTerm(QStringLiteral("tags"), QStringLiteral("oferta %1").arg(i));
        const int exact = fx.shop().addTerm(QStringLiteral("tags"), QStringLiteral("Oferta"));
        const Shop shop = shopOf(fx);
        const std::optional<qint64> found =
            QCoro::waitFor(ensureWooTag(QStringLiteral("oferta"), shop.base, shop.headers, QString()));
        QCOMPARE(found, std::optional<qint64>(exact));
        QCOMPARE(fx.shop().requestsTo("GET", QStringLiteral("/wc/v3/products/tags")).size(), 2);
        QVERIFY(fx.shop().requestsTo("POST", QStringLiteral("/wc/v3/products/tags")).isEmpty());
    }

    // The first call makes the category, which the second part needs: with the search failing
    // once, the code tries to create a name that already exists. The id it returns must then be
    // the first one, with still a single term on the shop.
    void missingCategoryIsMadeAndAnExistingOneAnswered()
    {
        WooPushFixture fx;
        const std::optional<qint64> made = category(fx, QStringLiteral("Almacén"));
        QVERIFY(made.has_value());
        QCOMPARE(fx.shop().terms(QStringLiteral("categories")).size(), 1);
        // The search fails; the creation meets "term_exists" and takes its id.
        fx.shop().failNext("GET", QStringLiteral("/wc/v3/products/categories"), 500);
        QCOMPARE(category(fx, QStringLiteral("Almacén")), made);
        QCOMPARE(fx.shop().terms(QStringLiteral("categories")).size(), 1);
    }

    void brandFindsItsPlace_data()
    {
        QTest::addColumn<bool>("brandsEndpoint");
        QTest::addColumn<QStringList>("wordPressTaxonomies");
        QTest::addColumn<QString>("holder"); // "brands", a taxonomy, or empty for none
        QTest::newRow("native brands") << true << QStringList{"product_brand"} << "brands";
        // Without the brands endpoint the brand goes to a WordPress taxonomy. Only "pwb-brand"
        // exists here, so the search has to go on past a taxonomy that is missing.
        QTest::newRow("no endpoint, second taxonomy") << false << QStringList{"pwb-brand"} << "pwb-brand";
        // With no place for brands the answer is nullopt, not an error.
        QTest::newRow("no endpoint, none") << false << QStringList{} << "";
    }
    void brandFindsItsPlace()
    {
        QFETCH(bool, brandsEndpoint);
        QFETCH(QStringList, wordPressTaxonomies);
        QFETCH(QString, holder);
        WooPushFixture fx;
        fx.shop().setBrandsEndpoint(brandsEndpoint);
        fx.shop().setWordPressBrandTaxonomies(wordPressTaxonomies);
        // The ampersand is there on purpose. Left as it is in an address, "search=A&B" would be
        // read as a search for "A" and a separate parameter "B", and the brand would never be
        // found again.
        const std::optional<qint64> id = brand(fx, QStringLiteral("A&B"));
        QCOMPARE(id.has_value(), !holder.isEmpty());
        if (holder == QLatin1String("brands"))
            QCOMPARE(fx.shop().terms(QStringLiteral("brands")).size(), 1);
        else if (!holder.isEmpty())
            QCOMPARE(fx.shop().wordPressTerms(holder).first().toObject().value("name").toString(), QStringLiteral("A&B"));
        // Found again, not made twice.
        QCOMPARE(brand(fx, QStringLiteral("A&B")), id);
        // The second call must find the term made by the first, so the count stays at 1.
        if (holder == QLatin1String("brands"))
            QCOMPARE(fx.shop().terms(QStringLiteral("brands")).size(), 1);

        // The brand is searched intact and no credential travels in an address.
        bool searchedIntact = false;
        // Looks through every address the shop received: none may hold the bare ampersand, and at
        // least one must hold it as %26.
        for (const QString &url : fx.shop().receivedUrls()) {
            QVERIFY2(!url.contains(QStringLiteral("search=A&")), qPrintable(url));
            searchedIntact = searchedIntact || url.contains(QStringLiteral("search=A%26B"));
        }
        // This holds in the row without any place for brands as well, since the search is tried
        // before giving up.
        QVERIFY(searchedIntact);
        QVERIFY(!fx.credentialsInUrls());
        // Wherever the brand went, the product still gets the shop's "Marca" attribute.
        QVERIFY(brandAttributeOf(fx, QStringLiteral("A&B")).id != 0);
    }

    void brandAttribute_data()
    {
        QTest::addColumn<QString>("existingName");
        QTest::addColumn<QString>("existingSlug");
        QTest::addColumn<bool>("creationAllowed");
        QTest::addColumn<bool>("global");
        // Creation is switched off in both "found" rows, so a non-zero id can only come from the
        // lookup. Here the name does not match and the slug alone decides.
        QTest::newRow("found by slug") << "Fabricante" << "pa_marca" << false << true;
        // The reverse case: the slug says nothing, and the name "Brand" is accepted as well as
        // "Marca".
        QTest::newRow("found by name") << "Brand" << "pa_x" << false << true;
        QTest::newRow("made") << "" << "" << true << true;
        // Nothing to find and nothing may be made, so the attribute stays local to the product
        // with id 0.
        QTest::newRow("fallback") << "" << "" << false << false;
    }
    void brandAttribute()
    {
        QFETCH(QString, existingName);
        QFETCH(QString, existingSlug);
        QFETCH(bool, creationAllowed);
        QFETCH(bool, global);
        WooPushFixture fx;
        if (!existingName.isEmpty())
            fx.shop().addAttribute(existingName, existingSlug);
        fx.shop().setAttributeCreation(creationAllowed);
        const WooProductAttribute attribute = brandAttributeOf(fx, QStringLiteral("Acme"));
        // The name is "Marca" in every row, even when the shop's own attribute is called
        // "Fabricante" or "Brand"; the id is what ties the two together.
        QCOMPARE(attribute.name, QStringLiteral("Marca"));
        QCOMPARE(attribute.options, QStringList{QStringLiteral("Acme")});
        QVERIFY(attribute.visible);
        // The brand is shown on the product but is not something a buyer chooses between
        // variations.
        QVERIFY(!attribute.variation);
        QCOMPARE(attribute.id != 0, global);
        // A global attribute also needs the brand among its terms on the shop, so building it adds
        // "Acme" there.
        if (global)
            QCOMPARE(fx.shop().attributeTerms(int(attribute.id)), QStringList{QStringLiteral("Acme")});
        // A second brand attribute reuses the shop's attribute and its term.
        if (global) {
            QCOMPARE(brandAttributeOf(fx, QStringLiteral("Acme")).id, attribute.id);
            // One term after two calls: the existing "Acme" is found and not added again.
            QCOMPARE(fx.shop().attributeTerms(int(attribute.id)).size(), 1);
        }
    }

    void pushTaxonomyItemByType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("result");
        QTest::newRow("category") << "category" << "Almacén" << true << true;
        QTest::newRow("tag") << "tag" << "oferta" << true << true;
        QTest::newRow("attribute") << "attribute" << "Color" << true << true;
        QTest::newRow("brand") << "brand" << "Acme" << true << true;
        // A type that is not handled gives false, as a blank name or a switched-off shop does.
        QTest::newRow("other type") << "proveedor" << "Acme" << true << false;
        QTest::newRow("blank name") << "category" << "   " << true << false;
        QTest::newRow("switched off") << "category" << "Almacén" << false << false;
    }
    void pushTaxonomyItemByType()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(bool, enabled);
        QFETCH(bool, result);
        WooPushFixture fx;
        fx.connectShop(enabled);
        // Passed for every type, though only the attribute row checks them. The blank value is
        // dropped and "Azul " is trimmed, which leaves two terms.
        const QStringList values{QStringLiteral("Rojo"), QStringLiteral(" "), QStringLiteral("Azul ")};
        QCOMPARE(QCoro::waitFor(pushTaxonomyItem(fx.service(), type, name, std::nullopt, values)), result);
        // A blank name or a switched-off shop must be noticed before any request goes out. The
        // unhandled type is left out of this check, which covers only the other two refusals.
        if (!result && type != QLatin1String("proveedor"))
            QVERIFY(fx.shop().http().requests().isEmpty());
        if (type == QLatin1String("attribute"))
            QCOMPARE(fx.shop().attributeTerms(fx.shop().attributes().first().toObject().value("id").toInt()),
                     QStringList({"Rojo", "Azul"}));
    }

    // The item's description has to reach the shop along with the newly made category. There are
    // no values here, as nullopt is accepted in place of a list.
    void descriptionGoesWithANewCategory()
    {
        WooPushFixture fx;
        QVERIFY(QCoro::waitFor(pushTaxonomyItem(fx.service(), QStringLiteral("category"), QStringLiteral("Almacén"),
                                                QStringLiteral("Secos y enlatados"), std::nullopt)));
        QCOMPARE(fx.shop().terms(QStringLiteral("categories")).first().toObject().value("description").toString(),
                 QStringLiteral("Secos y enlatados"));
    }
};

QTEST_MAIN(WooTaxonomyTest)
#include "tst_woo_taxonomy.moc"
