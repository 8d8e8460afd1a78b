// The prepared product list: what a typed text finds, what a scanned code adds, and the
// price-list names of the tiers.
#include "pos/cart/ProductSearch.h"

#include "support/ProductSamples.h"

#include <QTest>

namespace {

// Checks the prepared product list without any window: what typed text finds, which product or
// variant a code means, and how price lists are named. Most tests prepare the same seven products
// through catalogue(). search() gives positions in the list and findCode() a position with an
// optional variant index, so helpers turn them into ids or text for comparison. The quicker ways,
// narrowing an earlier result and replacing single products, are measured against a full search or
// a list prepared from scratch.
Product product(qint64 id, const QString &name, const QString &barcode,
                std::optional<QString> category = std::nullopt)
{
    Product p = initProduct();
    p.id = id;
    p.name = name;
    p.barcode = barcode;
    p.category = std::move(category);
    p.price = 100;
    return p;
}

// Sets the flag and the list together. catalogueProducts() sets them apart on purpose for products
// 6 and 7, where the two disagree.
Product withVariants(Product p, QList<ProductVariant> variants)
{
    p.hasVariants = true;
    p.variants = std::move(variants);
    return p;
}

// 1 Yerba Mate (Almacén), 2 ñandú en "AVES", 3 Remera with "REM-AZUL" "Azul", 4 "Cuaderno"
// without category whose barcode is the sku "REM-ROJA" of 5, 5 Taza with variants "REM-ROJA"
// and "TZ-1", 6 Botella whose variants are not sold (hasVariants false), 7 Jarra with variants
// but no list.
QList<Product> catalogueProducts()
{
    ProductVariant azul = variant(QStringLiteral("REM-AZUL"), 3);
    azul.name = QStringLiteral("Azul");
    Product botella = product(6, QStringLiteral("Botella"), QStringLiteral("600"));
    // A list of variants without the flag: neither a search nor a scan may find this sku.
    botella.variants = QList<ProductVariant>{variant(QStringLiteral("BOT-ESCONDIDA"), 1)};
    Product jarra = product(7, QStringLiteral("Jarra"), QStringLiteral("700"));
    // The flag without a list: the optional stays empty, so preparing the products has to check it
    // before reading variants.
    jarra.hasVariants = true;
    return {
        product(1, QStringLiteral("Yerba Mate"), QStringLiteral("7790001"),
                QStringLiteral("Almacén")),
        product(2, QStringLiteral("ñandú de peluche"), QStringLiteral("200"),
                QStringLiteral("AVES")),
        withVariants(product(3, QStringLiteral("Remera"), QStringLiteral("300")), {azul}),
        product(4, QStringLiteral("Cuaderno"), QStringLiteral("rem-roja")),
        withVariants(product(5, QStringLiteral("Taza"), QStringLiteral("500")),
                     {variant(QStringLiteral("REM-ROJA"), 0), variant(QStringLiteral("TZ-1"), 2)}),
        botella,
        jarra,
    };
}

// The catalogue prepared; the list lives as long as the test program.
PreparedProducts catalogue()
{
    // The static list is built on the first call and shared by later ones, while the preparation
    // is made anew each time.
    static const QList<Product> products = catalogueProducts();
    return PreparedProducts(products);
}

// What the search, the scan and the price lists give: for comparing two preparations.
QStringList lookups(const PreparedProducts &prepared)
{
    // Gives 15 strings in a fixed order: the price lists, then seven texts, then seven codes.
    // Texts and codes that find nothing still add an entry, so two results line up one by one.
    QStringList seen{prepared.priceListNames().join(u'|')};
    // "nuevo" finds nothing in the plain catalogue and matters only once a product has been
    // renamed to it. "zz" matches nothing in either case.
    for (const char *text : {"a", "rem", "almacén", "nuevo", "7790001", "tz-1", "zz"}) {
        QStringList names;
        for (qsizetype i : prepared.search(QString::fromUtf8(text)))
            names << prepared.products().at(i).name;
        seen << names.join(u'|');
    }
    for (const char *code : {"7790001", "200", "rem-roja", "REM-AZUL", "tz-1", "NUEVO-1", "999"}) {
        const auto match = prepared.findCode(QString::fromUtf8(code));
        // Product position and variant index, with -1 for the product itself. In the plain
        // catalogue "tz-1" gives "4/1", the second variant of Taza, and "rem-roja" gives "3/-1",
        // the barcode of Cuaderno.
        seen << (match ? QStringLiteral("%1/%2")
                             .arg(match->product)
                             .arg(match->variant.value_or(-1))
                       : QStringLiteral("-"));
    }
    return seen;
}

// Keeps the order of the positions, so comparing ids also checks that results come in catalogue
// order.
QList<qint64> idsOf(const PreparedProducts &prepared, const QList<qsizetype> &positions)
{
    QList<qint64> ids;
    for (qsizetype i : positions)
        ids.append(prepared.products().at(i).id);
    return ids;
}

} // namespace

class ProductSearchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qint64>>("ids");

        QTest::newRow("name in another case") << QStringLiteral("yERBA") << QList<qint64>{1};
        QTest::newRow("part of a barcode") << QStringLiteral("779") << QList<qint64>{1};
        QTest::newRow("category") << QStringLiteral("almacén") << QList<qint64>{1};
        // Each of the three is found through another text: Remera by the sku REM-AZUL, Cuaderno by
        // its barcode rem-roja, Taza by the sku REM-ROJA.
        QTest::newRow("variant sku, listed once with the barcode")
            << QStringLiteral("rem-") << QList<qint64>{3, 4, 5};
        QTest::newRow("variant name") << QStringLiteral("azul") << QList<qint64>{3};
        QTest::newRow("variants of a product not sold through them")
            << QStringLiteral("escondida") << QList<qint64>{};
        QTest::newRow("upper case with accents") << QStringLiteral("ÑANDÚ") << QList<qint64>{2};
        QTest::newRow("accents are not folded") << QStringLiteral("nandu") << QList<qint64>{};
        QTest::newRow("the shown missing category is no text")
            << QStringLiteral("Sin categ") << QList<qint64>{};
        // A search keeps the leading blank, which here matches the gap in "Yerba Mate". findCode()
        // differs and trims its input.
        QTest::newRow("blanks count") << QStringLiteral(" mate") << QList<qint64>{1};
        // Name and barcode of product 1 would read "mate7790001" if simply joined, so the texts of
        // a product must stay divided.
        QTest::newRow("no match across two texts") << QStringLiteral("mate7790") << QList<qint64>{};
        // The same rule between neighbours: the category of product 1 is followed by the name of
        // product 2.
        QTest::newRow("no match across two products")
            << QStringLiteral("almacénñandú") << QList<qint64>{};
        // An empty text is contained in every other text, so finding nothing needs a case of its
        // own.
        QTest::newRow("empty text") << QString() << QList<qint64>{};
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(QList<qint64>, ids);
        const PreparedProducts prepared = catalogue();
        QCOMPARE(idsOf(prepared, prepared.search(text)), ids);
    }

    void narrowingFindsWhatAFullSearchFinds_data()
    {
        // The number of extra products that contain no "r". Five of the catalogue's products match
        // that letter, so the earlier result covers 5 of 7 products in one row and 5 of 67 in the
        // other.
        QTest::addColumn<int>("others");

        QTest::newRow("most products still match") << 0;
        QTest::newRow("few of many products match") << 60;
    }
    void narrowingFindsWhatAFullSearchFinds()
    {
        QFETCH(int, others);

        QList<Product> products = catalogue().products();
        for (int i = 0; i < others; ++i)
            products.append(
                product(100 + i, QStringLiteral("Cosa %1").arg(i), QString::number(100 + i)));
        const PreparedProducts prepared(products);
        // The result for "r" is passed on to the search for "re". That is valid because a text
        // containing "re" also contains "r", so no new product can appear.
        const QList<qsizetype> first = prepared.search(QStringLiteral("r"));
        // With an empty first result there would be nothing to narrow, and the comparison would
        // say little.
        QVERIFY(!first.isEmpty());
        QCOMPARE(prepared.search(QStringLiteral("re"), &first),
                 prepared.search(QStringLiteral("re")));
        // Remera, Cuaderno (barcode rem-roja), Taza (sku REM-ROJA).
        QCOMPARE(prepared.search(QStringLiteral("re"), &first).size(), 3);
    }

    void findCode_data()
    {
        // An id of -1 stands for no match, and an empty sku for a match on the product itself.
        QTest::addColumn<QString>("code");
        QTest::addColumn<qint64>("productId");
        QTest::addColumn<QString>("sku");

        QTest::newRow("barcode with blanks")
            << QStringLiteral("  7790001 \t") << qint64(1) << QString();
        QTest::newRow("variant sku in another case")
            << QStringLiteral("tz-1") << qint64(5) << QStringLiteral("TZ-1");
        // The code fits the barcode of Cuaderno and the sku of a Taza variant. Cuaderno is
        // returned, without a variant.
        QTest::newRow("a barcode wins over another product's sku")
            << QStringLiteral("REM-ROJA") << qint64(4) << QString();
        QTest::newRow("sku of a product not sold through variants")
            << QStringLiteral("BOT-ESCONDIDA") << qint64(-1) << QString();
        QTest::newRow("unknown code") << QStringLiteral("999") << qint64(-1) << QString();
        QTest::newRow("only blanks") << QStringLiteral("   ") << qint64(-1) << QString();
    }
    void findCode()
    {
        QFETCH(QString, code);
        QFETCH(qint64, productId);
        QFETCH(QString, sku);

        const PreparedProducts prepared = catalogue();
        const auto match = prepared.findCode(code);
        QCOMPARE(match ? prepared.products().at(match->product).id : qint64(-1), productId);
        if (match) {
            const Product &p = prepared.products().at(match->product);
            // The variant is an index into the product's own list, so it has meaning only together
            // with the product position.
            QCOMPARE(match->variant ? p.variants->at(*match->variant).sku : QString(), sku);
        }
    }

    // Products changed in place prepare again as the whole list would, whether the text grows or
    // shrinks, a code changes, or variants come or go.
    void replacingPreparesAsAFreshList_data()
    {
        // Positions in the list, not ids: 0 is Yerba Mate with id 1.
        QTest::addColumn<QList<qsizetype>>("positions");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("barcode");
        QTest::addColumn<bool>("variants");
        QTest::addColumn<bool>("tier");
        // The name grows from 10 to 22 characters in front of all the other products, so whatever
        // is recorded for them must still fit.
        QTest::newRow("first, longer name") << QList<qsizetype>{0} << "Yerba Mate Nueva Suave"
                                            << "7790001" << false << false;
        QTest::newRow("last, shorter") << QList<qsizetype>{6} << "J" << "700" << false << false;
        // The positions are out of order, and three products end up with one barcode, so NUEVO-1
        // must mean position 1, the first of them. Cuaderno also gives up rem-roja, and that code
        // now falls to the Taza variant, "4/0".
        QTest::newRow("several, new barcode") << QList<qsizetype>{5, 1, 3} << "Nuevo"
                                              << "NUEVO-1" << false << false;
        QTest::newRow("variants gone") << QList<qsizetype>{4} << "Taza" << "500" << false << false;
        // Position 1 gains the sku TZ-1, which Taza at position 4 has as well, so the earlier
        // product comes into a lookup that already had an answer.
        QTest::newRow("variants come") << QList<qsizetype>{1} << "Peluche" << "200" << true
                                       << false;
        // Remera loses its variants and gains a tier, so the sku REM-AZUL must vanish while
        // Mayorista joins the price-list names.
        QTest::newRow("a tier comes") << QList<qsizetype>{2} << "Remera" << "300" << false << true;
        // A position given twice, with values equal to the old ones, must change nothing.
        QTest::newRow("same again") << QList<qsizetype>{3, 3} << "Cuaderno" << "rem-roja" << false
                                    << false;
        QTest::newRow("none") << QList<qsizetype>{} << "" << "" << false << false;
    }

    void replacingPreparesAsAFreshList()
    {
        QFETCH(QList<qsizetype>, positions);
        QFETCH(QString, name);
        QFETCH(QString, barcode);
        QFETCH(bool, variants);
        QFETCH(bool, tier);
        const PreparedProducts before = catalogue();
        // QList shares its data until it is written to, so the changes below detach this copy and
        // leave the list in before as it was.
        QList<Product> products = before.products();
        for (qsizetype i : positions) {
            Product &p = products[i];
            p.name = name;
            p.barcode = barcode;
            p.hasVariants = variants;
            // Old variants are dropped in every row, so a product has variants afterwards only
            // where the row asks for them.
            p.variants.reset();
            if (variants)
                p.variants = QList<ProductVariant>{variant(QStringLiteral("TZ-1"), 1)};
            if (tier)
                p.customPrices = QList<PriceTier>{{QStringLiteral("Mayorista"), 90.0}};
        }
        // replacing() takes the complete new list along with the positions that differ from the
        // old one.
        const PreparedProducts replaced = before.replacing(products, positions);
        QCOMPARE(lookups(replaced), lookups(PreparedProducts(products)));
        // Equal sizes show that no old text is left behind, which the few lookups alone might not
        // reveal.
        QCOMPARE(replaced.searchTextSize(), PreparedProducts(products).searchTextSize());
        // The preparation that was replaced must still answer as before, so it is compared with a
        // fresh catalogue().
        QCOMPARE(lookups(before), lookups(catalogue()));
    }

    void firstBarcodeWins()
    {
        // The barcodes differ only in case and so count as the same code. The product earlier in
        // the list keeps it.
        const QList<Product> products{product(1, QStringLiteral("A"), QStringLiteral("X1")),
                                      product(2, QStringLiteral("B"), QStringLiteral("x1"))};
        const PreparedProducts prepared(products);
        QCOMPARE(prepared.findCode(QStringLiteral("X1"))->product, 0);
    }

    void priceListNames()
    {
        Product a = product(1, QStringLiteral("A"), QStringLiteral("1"));
        // The blank before Mayorista is trimmed, the empty name is skipped, and Minorista is not
        // listed again, since it is there from the start.
        a.customPrices = QList<PriceTier>{{QStringLiteral(" Mayorista"), 1.0},
                                          {QString(), 2.0},
                                          {QStringLiteral("Minorista"), 3.0}};
        Product b = product(2, QStringLiteral("B"), QStringLiteral("2"));
        b.customPrices = QList<PriceTier>{{QStringLiteral("Mayorista"), 1.0},
                                          {std::nullopt, 2.0},
                                          {QStringLiteral("Distribuidor"), 3.0}};
        const QList<Product> onlyA{a};
        const QList<Product> both{a, b};
        QCOMPARE(PreparedProducts(onlyA).priceListNames(),
                 QStringList({QStringLiteral("Minorista"), QStringLiteral("Mayorista")}));
        // Minorista stays first and the others follow by name: Distribuidor comes before Mayorista
        // although Mayorista was met first. The unnamed tier of b adds nothing.
        QCOMPARE(PreparedProducts(both).priceListNames(),
                 QStringList({QStringLiteral("Minorista"), QStringLiteral("Distribuidor"),
                              QStringLiteral("Mayorista")}));
        // Even without products there is one price list to offer.
        QCOMPARE(PreparedProducts().priceListNames(), QStringList{QStringLiteral("Minorista")});
    }
};

QTEST_GUILESS_MAIN(ProductSearchTest)
#include "tst_product_search.moc"
