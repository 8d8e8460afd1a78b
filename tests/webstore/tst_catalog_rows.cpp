// The catalogue rows of the store builder push: signatures, the change rule, the product,
// variant and category rows, and the plain text of descriptions.

#include "webstore/CatalogRows.h"
#include "webstore/HtmlText.h"

#include "data/Product.h"
#include "data/TaxonomyItem.h"

#include "support/JsonKeysInOrder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// Checks the functions that turn products, variants and categories into JSON text, without a
// database or a server. The helpers build a product with a fixed change time and parse a row back
// into an object, so that a test changes a few fields and compares single keys. Where the order of
// keys matters, the raw text is examined instead, because QJsonObject sorts its keys. The change
// rule is tested with a state map that the test fills by hand, in place of earlier pushes.
DateTime utc(int y, int mo, int d, int h, int mi, int s, int ms, int us = 0)
{
    // us counts on top of ms: 678 and 9 give .678009 seconds.
    return DateTime::fromQDateTime(QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC), us);
}

// The fixed change time makes signatures and updated_at predictable down to the character.
Product product(const QString &syncId)
{
    Product p = initProduct();
    p.syncId = syncId;
    p.name = QStringLiteral("Gaseosa");
    p.price = 1500;
    p.stock = 4;
    p.syncWithNativeStore = true;
    p.lastUpdated = utc(2024, 1, 2, 3, 4, 5, 678);
    return p;
}

QJsonObject parsed(const QString &row)
{
    // Text that is not a JSON object parses to an empty one, so a broken row fails at the checks
    // on its keys.
    return QJsonDocument::fromJson(row.toUtf8()).object();
}

// Builds the row with no category ids and no image addresses; variants are still included when the
// product has them.
QJsonObject row(const Product &p)
{
    return parsed(
        builderProductPayload(p, {}, {}, std::nullopt, builderVariantPayload(p, std::nullopt)));
}

} // namespace

class CatalogRowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void instantsAndSignature()
    {
        QCOMPARE(lastUpdatedIso(utc(2024, 1, 2, 3, 4, 5, 678)), QStringLiteral("2024-01-02T03:04:05.678Z"));
        // The fraction has three digits for whole milliseconds and six once microseconds are
        // present.
        QCOMPARE(lastUpdatedIso(utc(2024, 1, 2, 3, 4, 5, 678, 9)), QStringLiteral("2024-01-02T03:04:05.678009Z"));

        Product p = product(QStringLiteral("p1"));
        p.categories = QStringList{QStringLiteral("Bebidas"), QStringLiteral(" Gaseosas ")};
        p.tags = QStringList{QStringLiteral("Promo"), QString(), QStringLiteral("promo")};
        // Names are trimmed and lower-cased, and the empty tag is dropped, but the repeated one
        // stays: two categories and two tags follow the time.
        QCOMPARE(productSyncSignature(p), QStringLiteral("2024-01-02T03:04:05.678Z|bebidas|gaseosas|promo|promo"));
        p.categories.reset();
        p.tags.reset();
        // Both separators remain when the lists are unset, so the time is followed by two bars.
        QCOMPARE(productSyncSignature(p), QStringLiteral("2024-01-02T03:04:05.678Z||"));
    }

    void changeRule()
    {
        Product published = product(QStringLiteral("p1"));
        CatalogState state;
        QVERIFY(productNeedsPush(published, state));
        // Stands in for a successful push: the state holds the signature last sent for each id.
        state.insert(QStringLiteral("p1"), productSyncSignature(published));
        QVERIFY(!productNeedsPush(published, state));
        // The change time stays the same here; the push is due only because tags are part of the
        // signature.
        published.tags = QStringList{QStringLiteral("Oferta")};
        QVERIFY(productNeedsPush(published, state));

        Product hidden = product(QStringLiteral("p2"));
        hidden.syncWithNativeStore = false;
        // A product that is switched off and has no entry in the state was never sent, so there is
        // nothing to withdraw.
        QVERIFY(!productNeedsPush(hidden, state));
        state.insert(QStringLiteral("p2"), productSyncSignature(hidden));
        // Any earlier entry other than the marker below means the product has to be withdrawn,
        // even though its signature matches. The row then carries is_deleted 1.
        QVERIFY(productNeedsPush(hidden, state));
        QCOMPARE(row(hidden).value(QStringLiteral("is_deleted")).toInt(), 1);
        // The marker records that the withdrawal has been sent; without it a hidden product would
        // be pushed again in each cycle.
        state.insert(QStringLiteral("p2"), QString(kUnlinked));
        QVERIFY(!productNeedsPush(hidden, state));

        Product noId = product(QString());
        // Clears the optional itself, so this is the case of no id at all and not of an empty one.
        noId.syncId.reset();
        QVERIFY(!productNeedsPush(noId, {}));

        state.insert(QStringLiteral("gone"), QStringLiteral("x"));
        // Entries whose product is no longer in the list are removed. The hidden product is in the
        // list, so its marker survives.
        pruneCatalogState(state, {published, hidden});
        QCOMPARE(state.keys(), (QStringList{QStringLiteral("p1"), QStringLiteral("p2")}));
    }

    void stockClamps_data()
    {
        QTest::addColumn<double>("stock");
        QTest::addColumn<int>("sent");
        QTest::newRow("negative") << -3.0 << 0;
        // 2.5 has to become 3, which rules out both truncation and rounding to the even neighbour.
        QTest::newRow("half up") << 2.5 << 3;
        QTest::newRow("above the cap") << 2500000.0 << 999999;
        // A fraction above the cap must still end at the cap: rounding and limiting together give
        // 999999.
        QTest::newRow("just above the cap") << 1500000.4 << 999999;
    }
    void stockClamps()
    {
        QFETCH(double, stock);
        QFETCH(int, sent);
        Product p = product(QStringLiteral("p1"));
        p.stock = stock;
        // Both quantities get the same value because they follow the same clamp.
        p.minStock = stock;
        QCOMPARE(row(p).value(QStringLiteral("stock_quantity")).toInt(), sent);
        QCOMPARE(row(p).value(QStringLiteral("min_stock")).toInt(), sent);
    }

    void productRow()
    {
        Product p = product(QStringLiteral("p1"));
        // Two names map to c1 and one has no id: the shared id is sent once and the unknown name
        // is skipped, which leaves a single entry.
        p.categories = QStringList{QStringLiteral("Bebidas"), QStringLiteral("Sin id"), QStringLiteral("Frías")};
        // Tags are compared without regard to case and the first spelling wins; the blank one is
        // dropped and the 50 letters are cut to 40.
        p.tags = QStringList{QStringLiteral("Oferta"), QStringLiteral("OFERTA"), QStringLiteral("  "),
                             QString(50, QLatin1Char('t'))};
        // The keys are lower-cased names, the form in which the row looks a category up.
        const QHash<QString, QString> ids{{QStringLiteral("bebidas"), QStringLiteral("c1")},
                                          {QStringLiteral("frías"), QStringLiteral("c1")}};
        const QJsonObject sent = parsed(builderProductPayload(
            p, ids, {QStringLiteral("https://m/g.png")}, QStringLiteral("https://m/a.png"), {}));
        QCOMPARE(sent.value(QStringLiteral("category_local_ids")).toArray(), QJsonArray{QStringLiteral("c1")});
        QCOMPARE(sent.value(QStringLiteral("category_local_id")).toString(), QStringLiteral("c1"));
        QCOMPARE(sent.value(QStringLiteral("tags")).toArray(),
                 (QJsonArray{QStringLiteral("Oferta"), QString(40, QLatin1Char('t'))}));
        QCOMPARE(sent.value(QStringLiteral("image_url")).toString(), QStringLiteral("https://m/a.png"));
        QCOMPARE(sent.value(QStringLiteral("gallery_urls")).toArray(), QJsonArray{QStringLiteral("https://m/g.png")});
        // isNull holds only for a null that is present; a key left out would read as undefined and
        // fail here.
        QVERIFY(sent.value(QStringLiteral("supplier_local_id")).isNull());
        QCOMPARE(sent.value(QStringLiteral("updated_at")).toString(), QStringLiteral("2024-01-02T03:04:05.678Z"));
        QCOMPARE(sent.value(QStringLiteral("is_deleted")).toInt(), 0);
        QVERIFY(!sent.contains(QStringLiteral("variants")));

        const QJsonObject plain = row(product(QStringLiteral("p2")));
        QCOMPARE(plain.value(QStringLiteral("category_local_id")).toString(), QString());
        // Keys for images are left out when there are none, and not sent as empty values.
        QVERIFY(!plain.contains(QStringLiteral("image_url")));
        QVERIFY(!plain.contains(QStringLiteral("gallery_urls")));
    }

    void descriptions()
    {
        Product p = product(QStringLiteral("p1"));
        // Tags are removed before entities are decoded. The escaped b therefore survives as
        // visible text, while the real p turns into a space.
        p.description = QStringLiteral("&lt;b&gt;Hola&lt;/b&gt;<p>mundo</p>");
        QCOMPARE(row(p).value(QStringLiteral("description")).toString(), QStringLiteral("<b>Hola</b> mundo"));
        // An empty description that is set counts as a value; only the unset one further down
        // falls back to the short description.
        p.description = QString();
        p.shortDescription = QString();
        QCOMPARE(row(p).value(QStringLiteral("description")).toString(), QString());
        QCOMPARE(row(p).value(QStringLiteral("short_description")).toString(), QString());
        p.description.reset();
        p.shortDescription = QStringLiteral("<i>Fresca</i>   y rica");
        QCOMPARE(row(p).value(QStringLiteral("description")).toString(), QStringLiteral("Fresca y rica"));
    }

    void plainText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        // The whole element goes, contents included, whatever the case of its tag and even with a
        // tag or a line break inside. A space takes its place, so the letters around it do not
        // join.
        QTest::newRow("script and style") << "a<SCRIPT type=x>var b = '<p>';\n</script>c<style>p{}</style>d"
                                          << "a c d";
        QTest::newRow("named entities") << "1&nbsp;&amp;&quot;&apos;&#39;&ndash;&mdash;&hellip;&copy;&reg;&deg;"
                                        << "1 &\"''–—…©®°";
        // The ampersand is decoded first, giving &lt;, which is then decoded as well.
        QTest::newRow("escaped less-than") << "&amp;lt;" << "<";
        QTest::newRow("numeric") << "&#x41;&#X62;&#67;" << "AbC";
        // Zero, a surrogate, a value past the last Unicode code point and one too large for 32
        // bits name no character, so the text stays as written.
        QTest::newRow("invalid numbers kept") << "&#0;&#xD800;&#x110000;&#99999999999;"
                                              << "&#0;&#xD800;&#x110000;&#99999999999;";
        QTest::newRow("white space") << "  uno\n\tdos  " << "uno dos";
    }
    void plainText()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(htmlToPlainText(html), text);
    }

    void variantRows()
    {
        Product p = product(QStringLiteral("p1"));
        ProductVariant red = initProductVariant();
        red.sku = QStringLiteral(" R-1 ");
        red.name = QStringLiteral(" Rojo ");
        red.stock = 250000;
        red.price = 10;
        // Only the first pair has a name and a value around its colon. The others lack the colon,
        // the name or the value, and are dropped.
        red.attributePairs = QStringList{QStringLiteral("Color: Rojo"), QStringLiteral("sin dos puntos"),
                                         QStringLiteral(":Azul"), QStringLiteral("Talle: ")};
        ProductVariant unnamed = initProductVariant();
        unnamed.sku = QStringLiteral("X");
        unnamed.name = QStringLiteral("  ");
        p.variants = QList<ProductVariant>{red, unnamed};
        // The flag decides: with hasVariants off, a filled variant list gives no rows.
        QVERIFY(builderVariantPayload(p, std::nullopt).isEmpty());

        p.hasVariants = true;
        ProductImageUrls urls;
        // Addresses are looked up by the SKU as stored, spaces included, although the row sends it
        // trimmed.
        urls.variants.insert(QStringLiteral(" R-1 "), {QStringLiteral("https://m/r.png"), {}});
        const QStringList rows = builderVariantPayload(p, urls);
        // The variant whose name is only spaces is skipped.
        QCOMPARE(rows.size(), 1);
        const QJsonObject first = parsed(rows.first());
        QCOMPARE(first.value(QStringLiteral("sku")).toString(), QStringLiteral("R-1"));
        QCOMPARE(first.value(QStringLiteral("name")).toString(), QStringLiteral("Rojo"));
        // Variants have a lower cap than products: 250000 becomes 99999, while a product may go up
        // to 999999.
        QCOMPARE(first.value(QStringLiteral("stock")).toInt(), 99999);
        QCOMPARE(first.value(QStringLiteral("attributes")).toArray(),
                 (QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("Color")},
                                         {QStringLiteral("value"), QStringLiteral("Rojo")}}}));
        QCOMPARE(first.value(QStringLiteral("image_url")).toString(), QStringLiteral("https://m/r.png"));
        // The list of further images is empty, so its key is left out.
        QVERIFY(!first.contains(QStringLiteral("image_urls")));
        QCOMPARE(row(p).value(QStringLiteral("variants")).toArray().size(), 1);
    }

    void rowsKeepTheWireOrder()
    {
        Product p = product(QStringLiteral("p1"));
        p.hasVariants = true;
        ProductVariant red = initProductVariant();
        red.sku = QStringLiteral("R-1");
        red.name = QStringLiteral("Rojo");
        red.price = 10;
        red.attributePairs = QStringList{QStringLiteral("Color: Rojo")};
        p.variants = QList<ProductVariant>{red};
        ProductImageUrls urls;
        urls.variants.insert(QStringLiteral("R-1"), {QStringLiteral("https://m/r.png"),
                                                     {QStringLiteral("https://m/r2.png")}});
        const QStringList variants = builderVariantPayload(p, urls);
        // Reads the keys from the text itself, since parsing into a QJsonObject would lose their
        // order.
        QCOMPARE(keysInOrder(variants.first().toUtf8()),
                 (QStringList{"sku", "name", "attributes", "price", "stock", "image_url",
                              "image_urls"}));
        const QString sent = builderProductPayload(p, {}, {QStringLiteral("https://m/g.png")},
                                                   QStringLiteral("https://m/a.png"), variants);
        QCOMPARE(
            keysInOrder(sent.toUtf8()),
            (QStringList{"local_id", "barcode", "name", "short_description", "description", "brand",
                         "cost_price", "sale_price", "stock_quantity", "min_stock",
                         "category_local_id", "category_local_ids", "tags", "supplier_local_id",
                         "is_deleted", "updated_at", "image_url", "gallery_urls", "variants"}));
        // The variant rows arrive as ready-made JSON text and must be nested as objects, not as
        // quoted strings.
        QCOMPARE(parsed(sent).value(QStringLiteral("variants")).toArray().first().toObject(),
                 parsed(variants.first()));

        TaxonomyItem category = initTaxonomyItem();
        category.name = QStringLiteral("Bebidas");
        category.syncId = QStringLiteral("t1");
        QCOMPARE(keysInOrder(builderCategoryRows({category}, {}).rows.first().toUtf8()),
                 (QStringList{"local_id", "name", "color", "icon", "is_deleted", "updated_at"}));
    }

    void categoryRows()
    {
        QCOMPARE(categoryLocalId(QStringLiteral("Bebidas")), categoryLocalId(QStringLiteral("bebidas")));
        // The literal pins the derived id. The line above would still pass if the calculation
        // changed for both spellings, yet categories would then get new ids.
        QCOMPARE(categoryLocalId(QStringLiteral("bebidas")), QStringLiteral("cat_1599120130"));

        TaxonomyItem kept = initTaxonomyItem();
        kept.name = QStringLiteral(" Bebidas ");
        // The normalized form differs from the name on purpose, to show that the category can be
        // found under either one.
        kept.normalized = QStringLiteral("bebidas-frias");
        kept.syncId = QStringLiteral("t1");
        TaxonomyItem gone = initTaxonomyItem();
        gone.name = QStringLiteral("Viejas");
        gone.isDeleted = true;
        Product p = product(QStringLiteral("p1"));
        // BEBIDAS matches the stored name once trimmed and lower-cased, so it adds no row.
        // Limpieza is known only from the product and gets a row of its own: two stored plus one
        // makes three.
        p.categories = QStringList{QStringLiteral("BEBIDAS"), QStringLiteral("Limpieza")};
        const CategoryRows rows = builderCategoryRows({kept, gone}, {p});
        QCOMPARE(rows.rows.size(), 3);
        QCOMPARE(parsed(rows.rows.at(0)).value(QStringLiteral("local_id")).toString(),
                 QStringLiteral("t1"));
        QCOMPARE(parsed(rows.rows.at(1)).value(QStringLiteral("is_deleted")).toInt(), 1);
        // Without a syncId the id is derived from the name, so a deleted category can still be
        // named to the builder.
        QCOMPARE(parsed(rows.rows.at(1)).value(QStringLiteral("local_id")).toString(),
                 categoryLocalId(QStringLiteral("Viejas")));
        QCOMPARE(parsed(rows.rows.at(2)).value(QStringLiteral("name")).toString(),
                 QStringLiteral("Limpieza"));
        QCOMPARE(rows.ids.value(QStringLiteral("bebidas-frias")), QStringLiteral("t1"));
        // A deleted category is sent as a row but gives no id, so no product can be assigned to
        // it.
        QVERIFY(!rows.ids.contains(QStringLiteral("viejas")));
        // Uses the ids returned with the category rows, so that products refer to the same ids
        // those rows carry.
        QCOMPARE(parsed(builderProductPayload(p, rows.ids, {}, std::nullopt, {}))
                     .value(QStringLiteral("category_local_ids")),
                 QJsonArray({QStringLiteral("t1"), categoryLocalId(QStringLiteral("Limpieza"))}));
    }
};

// The row functions need no widgets or display, so a plain QCoreApplication is enough.
QTEST_GUILESS_MAIN(CatalogRowsTest)
#include "tst_catalog_rows.moc"
