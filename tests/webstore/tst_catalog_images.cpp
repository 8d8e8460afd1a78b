// The images of the catalogue push: addresses kept, local files uploaded once (by content
// and by path with time), the 3 MiB limit, the gallery's eight, variant images, and a
// product whose image failed sent again in the next cycle.

#include "CatalogSyncFixture.h"

#include "webstore/CatalogSync.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {


// Runs catalogue cycles over products whose images are real files in a temporary directory, and
// checks uploads, rows and stored state together. A test writes its files, stores products that
// point at them, runs a cycle, then counts the upload requests and reads the pushed rows. Files
// last as long as the fixture, because the directory is removed with it, so later cycles in the
// same test still find them.
class ImagesFixture : public CatalogSyncFixture
{
public:
    QString picture(const QString &name, QColor color)
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(color);
        const QString path = m_dir.filePath(name);
        // The format follows the suffix of the name, and the same colour gives the same bytes, so
        // colour decides whether two pictures count as one content.
        image.save(path);
        return path;
    }
    QString fileOfSize(const QString &name, qint64 size)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        [[maybe_unused]] const bool opened = file.open(QIODevice::WriteOnly);
        // The bytes are no real image; only the length matters to the tests. The file is flushed
        // and closed when it goes out of scope, before the caller gets to use the path.
        file.write(QByteArray(size, 'x'));
        return path;
    }
    qsizetype uploads() { return builder().requestsTo(QStringLiteral("/media/upload")).size(); }

private:
    QTemporaryDir m_dir;
};

} // namespace

// Each test builds its own ImagesFixture, so upload counts start at zero and the media numbers at
// 1.
class CatalogImagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void imagesUploadOnce()
    {
        ImagesFixture f;
        const QString red = f.picture(QStringLiteral("rojo.png"), Qt::red);
        Product p = CatalogSyncFixture::published(1);
        p.mainImage = red;
        // The gallery repeats the main image. It must cost no second upload and must not appear in
        // gallery_urls, which keeps just the remote address.
        p.galleryImages = QStringList{red, QStringLiteral("https://cdn.test/a.jpg")};
        Product web = CatalogSyncFixture::published(2);
        web.mainImage = QStringLiteral("https://cdn.test/b.jpg");
        QList<Product> stored = f.storeAll({p, web});
        QVERIFY(runCycle().ok);
        QCOMPARE(f.uploads(), 1);
        const QJsonArray rows = CatalogSyncFixture::rowsOf(f.pushes().last());
        const QJsonObject first = rows.at(0).toObject();
        QVERIFY(first.value(QStringLiteral("image_url")).toString().contains(QStringLiteral("/media/1.png")));
        QCOMPARE(first.value(QStringLiteral("gallery_urls")).toArray(), QJsonArray{QStringLiteral("https://cdn.test/a.jpg")});
        QCOMPARE(rows.at(1).toObject().value(QStringLiteral("image_url")).toString(), QStringLiteral("https://cdn.test/b.jpg"));

        // Touched without a change of bytes, and the same bytes at another path.
        QFile touched(red);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        // A time 60 seconds ahead surely differs from the one seen in the first cycle, so a lookup
        // by path and time misses and only the content can prevent an upload.
        QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        touched.close();
        const QString copy = red + QStringLiteral(".copia.png");
        QFile::copy(red, copy);
        // One microsecond is enough to change the product's signature; without it the second cycle
        // would have nothing to push.
        stored[0].lastUpdated = stored[0].lastUpdated.addMicroseconds(1);
        stored[0].galleryImages = QStringList{copy};
        f.storeAll({stored[0]});
        QVERIFY(runCycle().ok);
        QCOMPARE(f.uploads(), 1);
        QCOMPARE(f.pushes().size(), 2);
    }

    void failedImagesAreSentAgain()
    {
        ImagesFixture f;
        Product big = CatalogSyncFixture::published(1);
        big.mainImage = f.fileOfSize(QStringLiteral("grande.jpg"), 4 * 1000 * 1000);
        Product limit = CatalogSyncFixture::published(2);
        // 3145728 is 3 * 1024 * 1024, exactly the limit, and still goes up; the 4000000 bytes
        // above do not, which leaves one upload.
        limit.mainImage = f.fileOfSize(QStringLiteral("justo.jpg"), 3145728);
        f.storeAll({big, limit});
        QVERIFY(runCycle().ok);
        QCOMPARE(f.uploads(), 1);
        const QJsonArray rows = CatalogSyncFixture::rowsOf(f.pushes().last());
        // A failed image does not hold its product back: the row is sent without image_url and the
        // cycle still reports success.
        QVERIFY(!rows.at(0).toObject().contains(QStringLiteral("image_url")));
        QVERIFY(rows.at(1).toObject().contains(QStringLiteral("image_url")));
        // The product is left out of the saved state, so the next cycle takes it as changed and
        // sends it alone, giving batches of 2 and 1.
        QVERIFY(!readCatalogState().contains(*big.syncId));
        QVERIFY(readCatalogState().contains(*limit.syncId));
        QVERIFY(runCycle().ok);
        QCOMPARE(f.batchSizes(), (QList<int>{2, 1}));
    }

    void galleryAndVariants()
    {
        ImagesFixture f;
        Product p = CatalogSyncFixture::published(1);
        QStringList gallery;
        for (int i = 0; i < 12; ++i)
            gallery << f.picture(QStringLiteral("g%1.png").arg(i), QColor(i * 20, 0, 0));
        p.galleryImages = gallery;
        p.hasVariants = true;
        ProductVariant blue = initProductVariant();
        blue.sku = QStringLiteral("AZ");
        blue.name = QStringLiteral("Azul");
        blue.imagePath = f.picture(QStringLiteral("azul.png"), Qt::blue);
        // Repeats the variant's own image, which is dropped from image_urls, and a gallery
        // picture, whose address is reused.
        blue.additionalImagePaths = QStringList{*blue.imagePath, gallery.at(0)};
        p.variants = QList<ProductVariant>{blue};
        f.storeAll({p});
        QVERIFY(runCycle().ok);
        // Eight gallery pictures plus the blue one; the four past the gallery's limit are never
        // uploaded. The variant gets number 9 because the gallery goes first.
        QCOMPARE(f.uploads(), 9);
        const QJsonObject sent = f.lastRow();
        QCOMPARE(sent.value(QStringLiteral("gallery_urls")).toArray().size(), 8);
        const QJsonObject variant = sent.value(QStringLiteral("variants")).toArray().first().toObject();
        QVERIFY(variant.value(QStringLiteral("image_url")).toString().contains(QStringLiteral("/media/9.png")));
        QCOMPARE(variant.value(QStringLiteral("image_urls")).toArray(),
                 QJsonArray{sent.value(QStringLiteral("gallery_urls")).toArray().first()});
        // Nine files with two entries each, one by content and one by path with time.
        QCOMPARE(readTextMap(siteSyncImageCacheKey()).size(), 18);
    }
};

QTEST_MAIN(CatalogImagesTest)
#include "tst_catalog_images.moc"
