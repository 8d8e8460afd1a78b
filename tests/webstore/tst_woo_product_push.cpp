// The product push against the fake shop: creation and link, an unchanged link writing
// nothing, the three refusals (known sku, refused image address, product gone), the final
// refusal, two pushes of one new product at once, the https rule and deletion.

#include "WooPushFixture.h"

#include "catalog/CatalogState.h"
#include "catalog/LiveProducts.h"
#include "webstore/woo/WooConnection.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A missing field gives an empty array and so an empty result, which lets the callers check sizes
// without asking for the field first.
QJsonArray idsOf(const QJsonValue &list)
{
    QJsonArray ids;
    for (const QJsonValue &entry : list.toArray())
        ids.append(entry.toObject().value(QStringLiteral("id")));
    return ids;
}

} // namespace

// The fixture's push() gives back an empty text when nothing failed, both for a product that was
// sent and for one that was skipped. The tests therefore also look at the requests or the number
// of created products to tell the two apart.
class WooProductPushTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void skippedUnlessItSyncsOrIsForced()
    {
        WooPushFixture fx;
        Product product = fx.storeProduct(QStringLiteral("Yerba"), QStringLiteral("779"));
        product.syncWithWooCommerce = false;
        fx.save(product);
        QCOMPARE(fx.push(product), QString());
        QVERIFY(fx.shop().http().requests().isEmpty());
        // The forced push goes past the product's own switch. It does not go past the shop's
        // switch, as switchedOffShopIsLeftAlone() shows.
        QCOMPARE(fx.push(product, true), QString());
        QCOMPARE(fx.shop().createdCount(), 1);
    }

    void newProductIsCreatedAndLinkedUnsynced()
    {
        WooPushFixture fx;
        const int bebidas = fx.shop().addTerm(QStringLiteral("categories"), QStringLiteral("Bebidas"));
        // The "%3" in the name checks the log text: it must come out as typed and not be taken for
        // a placeholder. The stock of 7.8 checks that the shop gets whole units.
        Product product = fx.storeProduct(QStringLiteral("Yerba al 10%3"), QStringLiteral("779"), 7.8);
        product.price = 99.9;
        // " bebidas " has to find the shop's "Bebidas" despite spaces and case, while "Almacén" is
        // unknown and must be created; the shop then has 2 categories.
        product.categories = QStringList{QStringLiteral(" bebidas "), QStringLiteral("Almacén")};
        product.tags = QStringList{QStringLiteral("oferta")};
        fx.save(product);
        const DateTime before = fx.stored(product.id).lastUpdated;
        QSignalSpy catalogue(&CatalogState::instance().liveProducts(), &StateHolderBase::changed);

        QCOMPARE(fx.push(product), QString());
        // Storing the link is one change of the catalogue, so whoever listens is told once.
        QCOMPARE(catalogue.count(), 1);
        const Product linked = fx.stored(product.id);
        QVERIFY(linked.wooCommerceId.has_value());
        // The link is a local change that the record sync still has to send, hence the unsynced
        // mark and the newer time.
        QVERIFY(!linked.isSynced);
        QVERIFY(before < linked.lastUpdated);
        const QJsonObject onShop = fx.shopProduct(*linked.wooCommerceId);
        QCOMPARE(onShop.value(QStringLiteral("regular_price")).toString(), QStringLiteral("99.9"));
        // toInt() gives 0 for a number with a fraction, so getting 7 proves that 7 itself was sent
        // and not 7.8.
        QCOMPARE(onShop.value(QStringLiteral("stock_quantity")).toInt(), 7);
        const QJsonArray categories = idsOf(onShop.value(QStringLiteral("categories")));
        QCOMPARE(categories.size(), 2);
        QCOMPARE(categories.first().toInt(), bebidas);
        QCOMPARE(fx.shop().terms(QStringLiteral("categories")).size(), 2);
        QCOMPARE(idsOf(onShop.value(QStringLiteral("tags"))).size(), 1);
        // A product without brand or attributes leaves these fields out altogether instead of
        // sending them empty.
        QVERIFY(!onShop.contains(QStringLiteral("brands")));
        QVERIFY(!onShop.contains(QStringLiteral("attributes")));

        const QList<SyncLogEntry> log = fx.syncLog();
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.first().message, QStringLiteral("WooCommerce: producto \"Yerba al 10%3\" sincronizado (ID: ") +
                                          *linked.wooCommerceId + QStringLiteral(", imgs: 0, marca: -)"));
        QVERIFY(!log.first().isError);
    }

    // A push that changes nothing about the link must not write the record: otherwise it would
    // become unsynced and be sent again after every push.
    void unchangedLinkWritesNothing()
    {
        WooPushFixture fx;
        Product product = fx.storeProduct(QStringLiteral("Yerba"), QStringLiteral("779"));
        QCOMPARE(fx.push(product), QString());
        Product linked = fx.stored(product.id);
        linked.isSynced = true; // the record sync sent the link meanwhile
        fx.save(linked);
        linked.stock = 3;
        fx.save(linked);
        const DateTime sent = fx.stored(product.id).lastUpdated;
        QSignalSpy catalogue(&CatalogState::instance().liveProducts(), &StateHolderBase::changed);

        // The copy passed in is the old one, without link and with the old stock. The shop still
        // gets 3 and no second product is created, so the push goes by the stored record.
        QCOMPARE(fx.push(product), QString());
        QCOMPARE(catalogue.count(), 0);
        QCOMPARE(fx.shop().createdCount(), 1);
        QCOMPARE(fx.shopProduct(*linked.wooCommerceId).value(QStringLiteral("stock_quantity")).toInt(), 3);
        const Product after = fx.stored(product.id);
        QVERIFY(after.isSynced);
        QCOMPARE(after.lastUpdated, sent);
    }

    // The refused creation leads to the existing product in two ways: by the id inside the refusal
    // or, where that is missing, by a search for the sku.
    void knownSkuLinksToTheShopsProduct_data()
    {
        QTest::addColumn<bool>("refusalNamesProduct");
        QTest::newRow("resource_id") << true;
        QTest::newRow("sku search") << false;
    }
    void knownSkuLinksToTheShopsProduct()
    {
        QFETCH(bool, refusalNamesProduct);
        WooPushFixture fx;
        fx.shop().setSkuRefusalNamesProduct(refusalNamesProduct);
        // The "&" and the space in the sku matter for the search: unescaped, the "&" would end the
        // parameter and the shop would look for "A". The address has to carry A%26B%201.
        const int existing = fx.shop().addProduct(
            FakeWooShop::sampleProduct(QStringLiteral("Viejo"), QStringLiteral("A&B 1"), QStringLiteral("10"), 1));
        Product product = fx.storeProduct(QStringLiteral("Nuevo"), QStringLiteral("A&B 1"));

        QCOMPARE(fx.push(product), QString());
        QCOMPARE(fx.shop().createdCount(), 0);
        QCOMPARE(fx.stored(product.id).wooCommerceId, QString::number(existing));
        QCOMPARE(fx.shop().product(existing)->value(QStringLiteral("name")).toString(), QStringLiteral("Nuevo"));
        // After the refusal the push goes on as an update of the product found, which is why the
        // shop's name changes to "Nuevo".
        QCOMPARE(fx.shop().requestsTo("PUT", QStringLiteral("/wc/v3/products/%1").arg(existing)).size(), 1);
        if (!refusalNamesProduct)
            QVERIFY(fx.shop().receivedUrls().contains(QStringLiteral("/wp-json/wc/v3/products?sku=A%26B%201")));
    }

    void existingIdZeroIsNotUsedAndTheRefusalIsRaised()
    {
        WooPushFixture fx;
        Product product = fx.storeProduct(QStringLiteral("Yerba"), QStringLiteral("779"));
        // The refusal names id 0, which is no product. The push must not link to it, and since the
        // shop holds no product with this sku the search finds nothing either.
        const QByteArray refusal =
            R"({"code":"product_invalid_sku","message":"SKU duplicado.","data":{"status":400,"resource_id":0}})";
        ScriptedAnswer answer = ScriptedAnswer::withStatus(400, refusal);
        answer.contentType = "application/json";
        fx.shop().http().enqueue(answer);
        fx.shop().setSkuRefusalNamesProduct(false);

        const QString failure = fx.push(product);
        // The raised text and the logged one have different openings, but both carry the shop's
        // answer unchanged.
        QCOMPARE(failure, QStringLiteral("Failed to sync product on WooCommerce (400): ") + QString::fromUtf8(refusal));
        QVERIFY(fx.shop().requestsTo("PUT", QStringLiteral("/wc/v3/products/0")).isEmpty());
        QVERIFY(!fx.stored(product.id).wooCommerceId.has_value());
        const QList<SyncLogEntry> log = fx.syncLog();
        QCOMPARE(log.size(), 1);
        QVERIFY(log.first().isError);
        QCOMPARE(log.first().message, QStringLiteral("WooCommerce error (400): ") + QString::fromUtf8(refusal));
    }

    void productGoneFromTheShopIsCreatedAnew()
    {
        WooPushFixture fx;
        Product product = fx.storeProduct(QStringLiteral("Yerba"), QStringLiteral("779"));
        // A link to a product the shop does not have. The push has to replace it with the id of a
        // new product, and starting from synced shows that the new link was written.
        product.wooCommerceId = QStringLiteral("999");
        product.isSynced = true;
        fx.save(product);

        QCOMPARE(fx.push(product), QString());
        QCOMPARE(fx.shop().createdCount(), 1);
        const Product linked = fx.stored(product.id);
        QVERIFY(linked.wooCommerceId != QStringLiteral("999"));
        QVERIFY(fx.shop().product(linked.wooCommerceId->toInt()).has_value());
        QVERIFY(!linked.isSynced);
    }

    void refusedImageAddressRetries_data()
    {
        QTest::addColumn<bool>("alternateRefusedToo");
        QTest::newRow("alternate taken") << false;
        QTest::newRow("sent without images") << true;
    }
    void refusedImageAddressRetries()
    {
        QFETCH(bool, alternateRefusedToo);
        WooPushFixture fx;
        const QString first = QStringLiteral("https://builder.test/stores/media/a.png");
        const QString second = QStringLiteral("https://puente.test/a.png");
        // The alternate address is looked up by the refused one, so the retry can swap it without
        // uploading the picture again.
        fx.service().alternateImageUrls().insert(first, second);
        // A remembered upload with the refused address, filed under a different picture. It shows
        // whether the push forgets such entries: it does when it ends up sending no images, and
        // does not when the alternate address works.
        fx.service().uploadedImages().insert(QStringLiteral("/fotos/b.png"), QJsonObject{{"src", first}});
        fx.shop().refuseImageSource(first);
        if (alternateRefusedToo)
            fx.shop().refuseImageSource(second);
        Product product = fx.storeProduct(QStringLiteral("Yerba"), QStringLiteral("779"));
        product.mainImage = first;
        fx.save(product);

        QCOMPARE(fx.push(product), QString());
        const QJsonObject onShop = fx.shopProduct(*fx.stored(product.id).wooCommerceId);
        const QList<SyncLogEntry> log = fx.syncLog();
        if (alternateRefusedToo) {
            // Three attempts: the first address, the alternate one, and at last the product
            // without images, so a picture problem does not keep the product out of the shop.
            QCOMPARE(fx.shop().requestsTo("POST", QStringLiteral("/wc/v3/products")).size(), 3);
            QVERIFY(onShop.value(QStringLiteral("images")).toArray().isEmpty());
            QVERIFY(fx.service().uploadedImages().isEmpty());
            QCOMPARE(log.size(), 2);
            // The newest entry comes first: the refusal of the image was logged before the attempt
            // that succeeded, so it is the last one.
            QVERIFY(log.last().isError);
            QVERIFY(log.last().message.startsWith(QStringLiteral("WooCommerce rechazó la imagen por URL: ")));
            QVERIFY(log.last().message.contains(QStringLiteral("image_upload_error")));
        } else {
            QCOMPARE(fx.shop().requestsTo("POST", QStringLiteral("/wc/v3/products")).size(), 2);
            QCOMPARE(onShop.value(QStringLiteral("images")).toArray().first().toObject().value("src").toString(),
                     second);
            QCOMPARE(fx.service().uploadedImages().size(), 1);
            QCOMPARE(log.size(), 1);
        }
        QVERIFY(log.first().message.startsWith(QStringLiteral("WooCommerce: producto \"Yerba\" sincronizado")));
    }

    void twoPushesOfOneNewProductMakeOneShopProduct()
    {
        WooPushFixture fx;
        // The delay keeps the first creation unanswered while the second push begins, which is
        // when the product has no link yet.
        fx.shop().setDelay("POST", QStringLiteral("/wc/v3/products"), 200);
        // Without a sku the shop cannot tell a second creation from a new product.
        Product product = fx.storeProduct(QStringLiteral("Yerba"), QString());
        // The task starts at once, so the first push is already on its way with the old name when
        // the product is renamed below.
        QCoro::Task<> first = fx.pushes().pushProductToWoo(product);
        product.name = QStringLiteral("Yerba Mate");
        fx.save(product);
        QCoro::Task<> second = fx.pushes().pushProductToWoo(product);
        QCoro::waitFor(first);
        QCoro::waitFor(second);

        QCOMPARE(fx.shop().createdCount(), 1);
        QCOMPARE(fx.shop().products().size(), 1);
        const QJsonObject onShop = fx.shop().products().first();
        QCOMPARE(fx.stored(product.id).wooCommerceId, QString::number(onShop.value("id").toInt()));
        // The second push waits for the link and then updates the same shop product; dropping it
        // as a repeat would leave the old name in the shop.
        QCOMPARE(onShop.value(QStringLiteral("name")).toString(), QStringLiteral("Yerba Mate"));
    }

    void shopAddressWithoutHttpsIsRefusedBeforeAnyRequest()
    {
        WooPushFixture fx;
        fx.connectShop(true, QStringLiteral("http://tienda.com.ar"));
        const Product product = fx.storeProduct(QStringLiteral("Yerba"), QStringLiteral("779"));
        // The refusal reaches the caller as an error, unlike the switched-off shop, where the push
        // ends quietly.
        QCOMPARE(fx.push(product), wooHttpsRefusalText());
        QCOMPARE(fx.pushStock(product), QString()); // not linked: nothing to send
        QVERIFY(fx.shop().http().requests().isEmpty());
        QVERIFY(!fx.stored(product.id).wooCommerceId.has_value());
    }

    void switchedOffShopIsLeftAlone()
    {
        WooPushFixture fx;
        fx.connectShop(false);
        const Product product = fx.storeProduct(QStringLiteral("Yerba"), QStringLiteral("779"));
        // Even a forced push does nothing here: forcing concerns the product's switch and not the
        // shop's.
        QCOMPARE(fx.push(product, true), QString());
        QVERIFY(fx.shop().http().requests().isEmpty());
    }

    void deletionRemovesTheShopsProductQuietly()
    {
        WooPushFixture fx;
        const int id = fx.shop().addProduct(
            FakeWooShop::sampleProduct(QStringLiteral("Viejo"), QStringLiteral("1"), QStringLiteral("10"), 1));
        QCoro::waitFor(deleteWooProduct(fx.service(), QString::number(id)));
        QVERIFY(!fx.shop().product(id).has_value());
        QCoro::waitFor(deleteWooProduct(fx.service(), QString::number(id))); // 404: only logged
        // The second deletion is really sent and its 404 raises nothing, so deleting a product
        // that is already gone ends like a normal deletion.
        QCOMPARE(fx.shop().requestsTo("DELETE", QStringLiteral("/wc/v3/products/%1").arg(id)).size(), 2);
    }
};

QTEST_MAIN(WooProductPushTest)
#include "tst_woo_product_push.moc"
