// Product images towards the fake shop: files re-encoded and renamed as they go up to its
// media, each path uploaded once, the bridge and builder when the shop refuses media (the
// bridge address kept as alternate), the nine-image limit, a file nothing takes, and a push
// with local images whose addresses carry no credential.

#include "WooPushFixture.h"

#include "cloud/BuilderSession.h"
#include "webstore/woo/WooConnection.h"
#include "webstore/woo/WooImagesUpload.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Adds local pictures and a signed-in builder to the push fixture, so that an image refused by the
// shop has somewhere else to go. The helpers wait for the upload coroutines and pass the shop's
// API base and headers the way a push would.
class ImagesFixture : public WooPushFixture
{
public:
    ImagesFixture()
    {
        // The session carries a device token issued by the fake builder itself, so the uploads
        // that fall back to it are recognised.
        saveBuilderSession({QStringLiteral("ana@local.test"), QStringLiteral("t-1"), QStringLiteral("Almacén Ana"),
                            builder().issueDeviceToken()});
    }

    QString picture(const QString &name, const char *format = "PNG")
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = m_dir.filePath(name);
        // The format is passed explicitly, so the content of the file does not depend on the
        // ending of its name.
        image.save(path, format);
        return path;
    }
    std::optional<WooImage> upload(const QString &path)
    {
        return QCoro::waitFor(uploadImageToWoo(service(), path, wooApiBase(shop().rootUrl()), headers(),
                                               QStringLiteral("p-1"), 0));
    }
    QList<WooImage> imagesOf(const Product &product)
    {
        return QCoro::waitFor(uploadProductImagesToWoo(service(), product, wooApiBase(shop().rootUrl()), headers()));
    }
    HttpHeaders headers() { return wooAuthHeaders(shop().consumerKey(), shop().consumerSecret()); }

private:
    // The folder is deleted together with the fixture, so each test starts with no files and paths
    // never repeat between tests.
    QTemporaryDir m_dir;
};

} // namespace

class WooImagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filesGoUpToTheShopsMedia_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QString>("sentName");
        QTest::addColumn<QByteArray>("contentType");
        // WebP is turned into JPEG, so the file name must change its ending along with the content
        // type.
        QTest::newRow("webp as jpeg") << "foto.webp" << QByteArray("WEBP") << "foto.jpg" << QByteArray("image/jpeg");
        // PNG stays PNG; only the blank in the name becomes an underscore.
        QTest::newRow("blank in the name") << "foto nueva.png" << QByteArray("PNG") << "foto_nueva.png"
                                           << QByteArray("image/png");
    }
    void filesGoUpToTheShopsMedia()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(QString, sentName);
        QFETCH(QByteArray, contentType);
        ImagesFixture fx;
        const QString path = fx.picture(name, format.constData());
        const std::optional<WooImage> image = fx.upload(path);
        QVERIFY(image.has_value());
        QCOMPARE(fx.shop().media().size(), 1);
        const FakeWooShop::Media media = fx.shop().media().first();
        QCOMPARE(media.fileName, sentName);
        QCOMPARE(media.contentType, contentType);
        // The media id the shop gave is what ties the image to a product later, so it must come
        // back with the address.
        QCOMPARE(image->id, std::optional<qint64>(media.id));
        QVERIFY(!image->src.isEmpty());

        // Uploaded once while the process runs.
        const std::optional<WooImage> again = fx.upload(path);
        QCOMPARE(fx.shop().media().size(), 1);
        // The second call answers from what was remembered for the path, with the same address and
        // id and no new media at the shop.
        QCOMPARE(again->src, image->src);
        QCOMPARE(again->id, image->id);
        QVERIFY(!fx.credentialsInUrls());
    }

    void refusedMediaGoesThroughBridgeAndBuilder()
    {
        ImagesFixture fx;
        // With 403 for media the picture has to take the other way: the address returned then
        // belongs to the builder, not to the shop.
        fx.shop().setMediaRefusal(403);
        const std::optional<WooImage> image = fx.upload(fx.picture(QStringLiteral("caja.png")));
        QVERIFY(image.has_value());
        QVERIFY2(image->src.contains(QStringLiteral("/media/")), qPrintable(image->src));
        QVERIFY(image->src.startsWith(fx.builder().http().url().toString()));
        QCOMPARE(image->name, QStringLiteral("caja.png"));
        // The alternate address is filed under the one returned, so a caller holding the image can
        // look it up by its src.
        const QString alternate = fx.service().alternateImageUrls().value(image->src);
        QVERIFY2(alternate.endsWith(QStringLiteral("/stores/media/caja.png")), qPrintable(alternate));
        QCOMPARE(fx.builder().requestsTo(QStringLiteral("/licencias/api/store/upload-image")).size(), 1);
        // A refusal that the other way makes up for is not an error for the user, so nothing is
        // logged.
        QVERIFY(fx.syncLog().isEmpty());
    }

    void fileNothingTakesIsLoggedAndLeftOut()
    {
        ImagesFixture fx;
        fx.shop().setMediaRefusal(500);
        ScriptedAnswer refused = ScriptedAnswer::withStatus(500, "{}");
        refused.contentType = "application/json";
        // Two refusals are queued, one for the bridge and one for the builder, so that every way
        // fails.
        fx.builder().http().enqueue(refused);
        fx.builder().http().enqueue(refused);
        QVERIFY(!fx.upload(fx.picture(QStringLiteral("caja.png"))).has_value());
        const QList<SyncLogEntry> log = fx.syncLog();
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.first().message, QStringLiteral("WooCommerce: no se pudo subir la imagen caja.png"));
        QVERIFY(log.first().isError);
        // A path with no file behind it also gives no image, but adds no entry: the log stays at
        // one.
        QVERIFY(!fx.upload(QStringLiteral("/no/existe.png")).has_value());
        QCOMPARE(fx.syncLog().size(), 1);
    }

    void productImagesMainFirstAtMostNine()
    {
        ImagesFixture fx;
        Product product = initProduct();
        product.mainImage = fx.picture(QStringLiteral("principal.png"));
        // The gallery opens with entries that must not take a place: a blank one, the main image
        // again, and the same web address twice.
        QStringList gallery{QStringLiteral("  "), *product.mainImage, QStringLiteral("https://fotos.test/x.jpg"),
                            QStringLiteral("https://fotos.test/x.jpg")};
        for (int i = 0; i < 25; ++i)
            gallery.append(fx.picture(QStringLiteral("g%1.png").arg(i)));
        product.galleryImages = gallery;

        const QList<WooImage> images = fx.imagesOf(product);
        // The nine are the main image, the web address and the first seven gallery files, g0 to
        // g6.
        QCOMPARE(images.size(), 9);
        QCOMPARE(images.first().id, std::optional<qint64>(fx.shop().media().first().id));
        QCOMPARE(fx.shop().media().first().fileName, QStringLiteral("principal.png"));
        QCOMPARE(images.at(1).src, QStringLiteral("https://fotos.test/x.jpg"));
        // An image already on the web is passed on by its address; it is not uploaded, so it has
        // no media id.
        QVERIFY(!images.at(1).id.has_value());
        // Eight uploads, the main image and seven files: the limit is applied before uploading,
        // and the other 18 pictures never reach the shop.
        QCOMPARE(fx.shop().media().size(), 8);
    }

    void pushWithLocalImagesSendsTheirMedia()
    {
        ImagesFixture fx;
        Product product = fx.storeProduct(QStringLiteral("Yerba"), QStringLiteral("779"));
        product.mainImage = fx.picture(QStringLiteral("yerba.webp"), "WEBP");
        product.brand = QStringLiteral("A&B");
        // The changes are saved before the push, so the stored product and the one pushed agree.
        fx.save(product);
        QCOMPARE(fx.push(product), QString());
        // The shop's id is read from the stored row, since the push writes it there and not into
        // this local copy.
        const QJsonObject onShop = fx.shopProduct(*fx.stored(product.id).wooCommerceId);
        const QJsonArray images = onShop.value(QStringLiteral("images")).toArray();
        QCOMPARE(images.size(), 1);
        QCOMPARE(images.first().toObject().value("id").toInt(), fx.shop().media().first().id);
        // The brand goes out twice, as a brand term and as the "Marca" attribute.
        QCOMPARE(onShop.value(QStringLiteral("brands")).toArray().size(), 1);
        QCOMPARE(onShop.value(QStringLiteral("attributes")).toArray().first().toObject().value("name").toString(),
                 QStringLiteral("Marca"));
        // The log shows the brand with its plain ampersand, not as an HTML entity.
        QVERIFY(fx.syncLog().first().message.endsWith(QStringLiteral("imgs: 1, marca: A&B)")));
        QVERIFY(!fx.credentialsInUrls());
    }
};

QTEST_MAIN(WooImagesTest)
#include "tst_woo_images.moc"
