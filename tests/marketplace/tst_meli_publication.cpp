// A product published as stored against the fake bridge: the request made of it, its picture
// (an address, an uploaded file or none) and the products the picker offers.

#include "support/FakeMeliBridge.h"
#include "support/TempHome.h"

#include "marketplace/MeliActions.h"
#include "marketplace/screens/MeliProductPicker.h"

#include "data/ProductQueries.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTest>

namespace {

// A product that can be published as it is: it has a sync id, which publishing requires. The
// fraction in the stock shows how the quantity is cut, and there is no picture unless a test adds
// one.
Product mate()
{
    Product product = initProduct();
    product.name = "Mate de calabaza";
    product.price = 2500.5;
    product.stock = 7.9;
    product.syncId = "sync-mate";
    product.description = "Curado y listo";
    return product;
}

} // namespace

// Publishes one product per call through MeliActions and then reads the request the fake bridge
// received. The picture takes a request of its own before the publication, so the tests also check
// whether that upload took place and whether its failure stops the publication.
class MeliPublicationTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeMeliBridge> m_bridge;
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<MeliActions> m_actions;
    // Read by the permission callback whenever it is asked, so a test can take the right away
    // after m_actions has been built.
    bool m_manage = true;

    // The product is taken by value, so the coroutine keeps its own copy while it waits for the
    // bridge. Category, condition and free shipping are the same for all tests.
    QCoro::Task<QString> failureOf(Product product)
    {
        try {
            co_await m_actions->publishProduct(product, "MLA1055", "used", true);
        } catch (const MessageError &e) {
            co_return e.message();
        }
        co_return QStringLiteral("none");
    }
    // The failure text, or "none" when the publication went out.
    QString publish(const Product &product) { return QCoro::waitFor(failureOf(product)); }
    // With no publication sent this is an empty object, which also lacks every key. A check that a
    // key is absent therefore says something only after publish() has returned "none".
    QJsonObject published() const
    {
        const QList<QJsonObject> bodies = m_bridge->bodiesTo("/meli/publish");
        return bodies.isEmpty() ? QJsonObject() : bodies.last();
    }
    // Creates the missing folders under the temporary home and fills the file with the letter x.
    // It isn't a real picture, which is enough because only its name, size and bytes are looked
    // at. The data is flushed when the file object goes out of scope.
    QString fileOfSize(const QString &name, qint64 size)
    {
        const QString path = QDir(m_home->home()).filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(size, 'x'));
        return path;
    }

private Q_SLOTS:
    void init()
    {
        m_bridge = std::make_unique<FakeMeliBridge>();
        m_home = std::make_unique<TempHome>();
        m_manage = true;
        // The client is given its address, key and machine name directly, so this test needs no
        // global installation settings.
        m_actions = std::make_unique<MeliActions>(
            CloudApiClient{m_bridge->installation().cloudApiBaseUrl, m_bridge->accountKey(),
                           "PC-1", std::chrono::milliseconds(5000)},
            [this](const QString &key) { return m_manage && key == "marketplace.manage"; });
    }
    void cleanup()
    {
        m_actions.reset();
        m_home.reset();
        m_bridge.reset();
    }

    void theStoredProductIsSent()
    {
        QCOMPARE(publish(mate()), QStringLiteral("none"));
        const QJsonObject body = published();
        QCOMPARE(body.value("product_sync_id").toString(), QStringLiteral("sync-mate"));
        QCOMPARE(body.value("category_id").toString(), QStringLiteral("MLA1055"));
        QCOMPARE(body.value("title").toString(), QStringLiteral("Mate de calabaza"));
        QCOMPARE(body.value("description").toString(), QStringLiteral("Curado y listo"));
        QCOMPARE(body.value("price").toDouble(), 2500.5);
        // 7.9 is cut to 7, not rounded to 8, so no more than the whole units in stock are offered.
        QCOMPARE(body.value("available_quantity").toInteger(), 7);
        QCOMPARE(body.value("condition").toString(), QStringLiteral("used"));
        QCOMPARE(body.value("free_shipping").toBool(), true);
        // Without a picture the key is missing altogether, not sent as an empty list.
        QVERIFY(!body.contains("pictures"));
        QVERIFY(m_bridge->requestsTo("/store/upload-image").isEmpty());
    }

    void emptyTextsAreLeftOut()
    {
        Product product = mate();
        product.name.clear();
        product.description.reset();
        QCOMPARE(publish(product), QStringLiteral("none"));
        QVERIFY(!published().contains("title"));
        QVERIFY(!published().contains("description"));
        // The short description is used when the long one is empty. With both absent, as above,
        // the key is left out.
        product.shortDescription = "Mate chico";
        product.description = "";
        QCOMPARE(publish(product), QStringLiteral("none"));
        QCOMPARE(published().value("description").toString(), QStringLiteral("Mate chico"));
    }

    void variantsGiveTheStock()
    {
        Product product = mate();
        // The stock of the variants replaces the product's own 7.9. They are added first and cut
        // afterwards: 2.5 + 3.9 = 6.4 gives 6, while cutting each one would give 2 + 3 = 5.
        product.hasVariants = true;
        ProductVariant small;
        small.stock = 2.5;
        ProductVariant large;
        large.stock = 3.9;
        product.variants = QList<ProductVariant>{small, large};
        QCOMPARE(publish(product), QStringLiteral("none"));
        QCOMPARE(published().value("available_quantity").toInteger(), 6);
    }

    void refusalsSendNothing_data()
    {
        QTest::addColumn<bool>("manage");
        QTest::addColumn<QString>("syncId");
        QTest::addColumn<QString>("failure");
        QTest::newRow("no right")
            << false << "sync-mate" << "Tu usuario no tiene permiso para gestionar Mercado Libre.";
        QTest::newRow("no sync id")
            << true << ""
            << "El producto todavía no sincronizó con el servidor (sin código interno). Guardá "
               "el producto y volvé a intentar.";
    }

    void refusalsSendNothing()
    {
        QFETCH(bool, manage);
        QFETCH(QString, syncId);
        QFETCH(QString, failure);
        m_manage = manage;
        Product product = mate();
        product.syncId = syncId;
        // A picture that could be uploaded is set on purpose: the refusal has to come before the
        // upload too, not just before the publication.
        product.mainImage = fileOfSize("foto.png", 10);
        QCOMPARE(publish(product), failure);
        QVERIFY(m_bridge->http().requests().isEmpty());
    }

    void theBridgesRefusalIsRaised()
    {
        // A refusal without a text gives the default message; the second answer brings its own,
        // which is shown as it came.
        m_bridge->http().enqueue(ScriptedAnswer::withStatus(200, "{\"success\":false}"));
        QCOMPARE(publish(mate()), QStringLiteral("No se pudo publicar en MELI"));
        m_bridge->http().enqueue(
            ScriptedAnswer::withStatus(200, "{\"success\":false,\"error\":\"Categoría cerrada\"}"));
        QCOMPARE(publish(mate()), QStringLiteral("Categoría cerrada"));
    }

    void thePicture_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("uploadedAs");
        // 5 × 1024 × 1024 bytes. A file of exactly this size is still uploaded.
        constexpr qint64 limit = 5242880;
        QTest::newRow("at the limit") << "fotos/mate.jpg" << limit << "meli.jpg";
        QTest::newRow("one byte more") << "fotos/mate.jpg" << limit + 1 << "";
        // The local file name isn't sent: the upload is called "meli" plus the extension in lower
        // case.
        QTest::newRow("capital extension") << "fotos/MATE.PNG" << qint64(20) << "meli.png";
        QTest::newRow("no extension") << "fotos/mate" << qint64(20) << "meli.jpg";
        // Only the file name is searched for an extension. Taking the last dot of the whole path
        // would give "v2/mate".
        QTest::newRow("dot in a folder only") << "fotos.v2/mate" << qint64(20) << "meli.jpg";
        // The part after the last dot counts, so "final" is ignored.
        QTest::newRow("webp") << "mate.final.WebP" << qint64(20) << "meli.webp";
    }

    void thePicture()
    {
        QFETCH(QString, file);
        QFETCH(qint64, size);
        QFETCH(QString, uploadedAs);
        Product product = mate();
        product.mainImage = fileOfSize(file, size);
        QCOMPARE(publish(product), QStringLiteral("none"));
        const QList<QJsonObject> uploads = m_bridge->bodiesTo("/store/upload-image");
        // A file over the limit is no error: the product is published without a picture.
        if (uploadedAs.isEmpty()) {
            QVERIFY(uploads.isEmpty());
            QVERIFY(!published().contains("pictures"));
            return;
        }
        QCOMPARE(uploads.size(), 1);
        QCOMPARE(uploads[0].value("filename").toString(), uploadedAs);
        QCOMPARE(uploads[0].value("product_sync_id").toString(), QStringLiteral("sync-mate"));
        QCOMPARE(uploads[0].value("sort_order").toInt(), 0);
        // Decoding the upload must give back all the bytes of the file, which also covers the
        // largest one allowed.
        QCOMPARE(QByteArray::fromBase64(uploads[0].value("image_base64").toString().toLatin1()),
                 QByteArray(size, 'x'));
        // The publication uses the address the bridge returned for the upload, not the local path.
        QCOMPARE(published().value("pictures").toArray(),
                 QJsonArray{"https://media.test/sync-mate/" + uploadedAs});
    }

    void picturesWithoutUpload_data()
    {
        QTest::addColumn<QString>("mainImage");
        QTest::addColumn<QJsonArray>("pictures");
        // A web address goes into the publication as it is, with no upload.
        QTest::newRow("https") << "https://cdn.test/mate.jpg" << QJsonArray{"https://cdn.test/mate.jpg"};
        QTest::newRow("http") << "http://cdn.test/m.png" << QJsonArray{"http://cdn.test/m.png"};
        // A path that leads to no file is dropped without an error, and the product is still
        // published.
        QTest::newRow("missing file") << "/no/such/mate.jpg" << QJsonArray();
        QTest::newRow("none") << "" << QJsonArray();
    }

    void picturesWithoutUpload()
    {
        QFETCH(QString, mainImage);
        QFETCH(QJsonArray, pictures);
        Product product = mate();
        product.mainImage = mainImage;
        QCOMPARE(publish(product), QStringLiteral("none"));
        QVERIFY(m_bridge->requestsTo("/store/upload-image").isEmpty());
        // toArray() gives an empty list for a missing key, so the rows without a picture hold for
        // a missing key as well.
        QCOMPARE(published().value("pictures").toArray(), pictures);
    }

    void aRefusedUploadPublishesWithoutPicture()
    {
        // Here the bridge answers and says no. The upload is tried once and the publication goes
        // out without a picture.
        m_bridge->refuseImageUploads();
        Product product = mate();
        product.mainImage = fileOfSize("mate.jpg", 20);
        QCOMPARE(publish(product), QStringLiteral("none"));
        QCOMPARE(m_bridge->requestsTo("/store/upload-image").size(), 1);
        QVERIFY(!published().contains("pictures"));
    }

    void anUnreachableImageBridgeFailsThePublication()
    {
        // A broken answer, unlike a refusal, is raised as an error and stops everything before the
        // publication is sent.
        m_bridge->breakNext("/store/upload-image", 1);
        Product product = mate();
        product.mainImage = fileOfSize("mate.jpg", 20);
        QCOMPARE(publish(product), QStringLiteral("El servidor devolvió una respuesta inválida."));
        QVERIFY(m_bridge->requestsTo("/meli/publish").isEmpty());
    }

    void thePickerOffers_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("offered");
        // Sorting ignores case: by character codes "alfajor" would come after "Mate". Termo and
        // Matera are missing because they are already published, and Yerba because it has no sync
        // id.
        QTest::newRow("all, by name") << "" << QStringList{"alfajor", "Bombilla", "Mate"};
        // "mat" also matches Matera, which stays out because the list of published products
        // applies to searches too.
        QTest::newRow("trimmed, any case") << "  MAT " << QStringList{"Mate"};
        QTest::newRow("no match") << "yerba" << QStringList();
    }

    void thePickerOffers()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, offered);
        const auto product = [](const QString &name, const QString &syncId) {
            Product p = initProduct();
            p.name = name;
            p.syncId = syncId;
            return p;
        };
        const QList<Product> products = {product("Mate", "s-1"), product("Termo", "s-2"),
                                         product("Bombilla", "s-3"), product("Yerba", ""),
                                         product("alfajor", "s-5"), product("Matera", "s-6")};
        QStringList names;
        // The second argument holds the sync ids that already have a publication.
        for (const Product &p : meliPublishableProducts(products, {"s-2", "s-6"}, search))
            names << p.name;
        QCOMPARE(names, offered);
    }

    void thePickerListsTheFirstFortyByName()
    {
        QList<Product> products;
        // The products are added from last to first, so the expected order can only come from
        // sorting. The two-digit numbers make order by name the same as order by number.
        for (int i = 55; i >= 1; --i) {
            Product p = initProduct();
            p.name = QStringLiteral("Producto %1").arg(i, 2, 10, QLatin1Char('0'));
            p.syncId = QStringLiteral("s-%1").arg(i);
            products.append(p);
        }
        const QList<Product> offered = meliPublishableProducts(products, {}, "producto");
        QCOMPARE(offered.size(), 40);
        QCOMPARE(offered.first().name, QStringLiteral("Producto 01"));
        // The limit applies after sorting. Cutting the list first would have kept products 55 to
        // 16.
        QCOMPARE(offered.last().name, QStringLiteral("Producto 40"));
    }
};

QTEST_GUILESS_MAIN(MeliPublicationTest)
#include "tst_meli_publication.moc"
