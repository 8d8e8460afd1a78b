// The shop product's body: member order and number forms, attribute texts, dimension texts,
// the brand parts only with a brand, and the image files as they go up to the shop's media.

#include "support/JsonKeysInOrder.h"

#include "data/Product.h"
#include "webstore/woo/WooImagesFile.h"
#include "webstore/woo/WooProductPushBody.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Sets only name, barcode, price and stock, so a test that wants a brand, weight, dimensions or
// attributes adds them itself. The fractional stock of 7.8 tells a cut quantity (7) from a rounded
// one (8).
Product shirt()
{
    Product product = initProduct();
    product.name = QStringLiteral("Remera");
    product.barcode = QStringLiteral("779-1");
    product.price = 1500;
    product.stock = 7.8;
    return product;
}

// Parses the body back for tests that look at values. QJsonObject sorts its keys and drops number
// spelling, so checks on member order or on the exact text must use the raw bytes of
// wooProductBody instead.
QJsonObject bodyOf(const Product &product, const WooProductLinks &links = {})
{
    return QJsonDocument::fromJson(wooProductBody(product, links)).object();
}

// The buffer writes straight into the returned array. When Qt has no encoder for the format, save
// fails and the result is empty, which the caller has to check.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

class WooPushBodyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void membersInOrderWithTheirForms()
    {
        Product product = shirt();
        product.brand = QStringLiteral("Acme");
        product.weight = 0.25;
        product.dimensions = QStringLiteral("10 x 20 x 5 cm");
        WooProductLinks links;
        links.categoryIds = {4, 9};
        // The same tag id twice: the body passes ids on as given, without merging duplicates.
        links.tagIds = {3, 3};
        links.brandId = 12;
        links.brandAttribute = WooProductAttribute{5, QStringLiteral("Marca"), {QStringLiteral("Acme")}, true, false};
        // The two entries cover both optional members. The first has a shop id and no name, the
        // second a name and no id, and the body leaves out whichever is absent instead of sending
        // null.
        links.images = {{QStringLiteral("https://tienda.test/a.jpg"), 31, std::nullopt},
                        {QStringLiteral("https://puente.test/b.jpg"), std::nullopt, QStringLiteral("b.jpg")}};
        product.attributes = QStringList{QStringLiteral("Color: Rojo, Azul")};

        const QByteArray text = wooProductBody(product, links);
        // The order is read from the raw text, since a parsed QJsonObject would return the keys
        // sorted and hide a change of order.
        QCOMPARE(keysInOrder(text),
                 QStringList({"name", "type", "regular_price", "description", "short_description", "sku",
                              "manage_stock", "stock_quantity", "status", "categories", "tags", "brands",
                              "attributes", "images", "weight", "dimensions"}));
        // The price travels as a JSON string and keeps one decimal even when whole: 1500 becomes
        // "1500.0".
        QVERIFY(text.contains("\"regular_price\":\"1500.0\""));
        // The comma closes the number, so 7.8 sent uncut would not match.
        QVERIFY(text.contains("\"stock_quantity\":7,"));
        QVERIFY(text.contains("\"weight\":\"0.25\""));
        QVERIFY(text.contains("\"tags\":[{\"id\":3},{\"id\":3}]"));
        QVERIFY(text.contains("\"images\":[{\"src\":\"https://tienda.test/a.jpg\",\"id\":31},"
                              "{\"src\":\"https://puente.test/b.jpg\",\"name\":\"b.jpg\"}]"));
        const QJsonObject body = QJsonDocument::fromJson(text).object();
        const QJsonArray attributes = body.value(QStringLiteral("attributes")).toArray();
        // The brand attribute from the links comes first, and the product's own "Color" follows
        // it.
        QCOMPARE(attributes.size(), 2);
        QCOMPARE(attributes[0].toObject().value(QStringLiteral("id")).toInt(), 5);
        QCOMPARE(attributes[1].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Color"));
        // Each size is a string, and the "cm" after the last one is dropped.
        QCOMPARE(body.value(QStringLiteral("dimensions")).toObject(),
                 QJsonObject({{"length", "10"}, {"width", "20"}, {"height", "5"}}));
    }

    void priceAndStockForms_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("stock");
        // Holds the price with its JSON quotes, so a price sent as a bare number fails the search
        // in the body.
        QTest::addColumn<QByteArray>("priceText");
        QTest::addColumn<qint64>("quantity");
        QTest::newRow("decimal price, stock cut") << 99.9 << 7.8 << QByteArray("\"99.9\"") << qint64(7);
        QTest::newRow("whole price") << 1500.0 << 7.9 << QByteArray("\"1500.0\"") << qint64(7);
        // Cutting goes toward zero: -2.5 gives -2, where rounding down would give -3.
        QTest::newRow("negative stock toward zero") << 10.0 << -2.5 << QByteArray("\"10.0\"") << qint64(-2);
        // NaN is how this row says that the product has no stock value. The body still carries a
        // quantity then, and it is 0.
        QTest::newRow("absent stock") << 10.0 << qQNaN() << QByteArray("\"10.0\"") << qint64(0);
    }
    void priceAndStockForms()
    {
        QFETCH(double, price);
        QFETCH(double, stock);
        QFETCH(QByteArray, priceText);
        QFETCH(qint64, quantity);
        Product product = shirt();
        product.price = price;
        product.stock = stock;
        const QByteArray text = wooProductBody(product, {});
        QVERIFY2(text.contains("\"regular_price\":" + priceText), text.constData());
        QCOMPARE(bodyOf(product).value(QStringLiteral("stock_quantity")).toInteger(), quantity);
    }

    // Once the product has variants its own stock no longer counts. The variants give 2.5 + 3 =
    // 5.5, cut to 5, while the product's own 7.8 would have given 7.
    void stockOfVariantsIsTheirSum()
    {
        Product product = shirt();
        product.hasVariants = true;
        ProductVariant small = initProductVariant();
        small.stock = 2.5;
        ProductVariant large = initProductVariant();
        large.stock = 3;
        product.variants = QList<ProductVariant>{small, large};
        QCOMPARE(wooStockQuantity(product), qint64(5));
    }

    // Members without content must be missing altogether, not sent empty. The checks on
    // manage_stock and status also guard the loop above them, because a body that failed to parse
    // would be an empty object and pass every absence check.
    void withoutBrandOrContentNoOptionalMembers()
    {
        const QJsonObject body = bodyOf(shirt());
        for (const char *key : {"categories", "tags", "brands", "attributes", "images", "weight", "dimensions"})
            QVERIFY2(!body.contains(QLatin1String(key)), key);
        QCOMPARE(body.value(QStringLiteral("description")).toString(), QString());
        QCOMPARE(body.value(QStringLiteral("manage_stock")).toBool(), true);
        QCOMPARE(body.value(QStringLiteral("status")).toString(), QStringLiteral("publish"));
    }

    // Seven texts go in and two attributes come out. "Marca" and "BRAND" are left out whatever
    // their case, as the brand has its own attribute; "Talle:" has no options, "sin separador" has
    // no colon and " : huérfano" has a blank name. "Hora" is split at its first colon only, so
    // "10:30" stays whole, and the blank option between the commas is dropped.
    void attributeTexts()
    {
        const QList<WooProductAttribute> attributes = wooAttributesOf(
            {QStringLiteral("Color: Rojo, Azul"), QStringLiteral("Marca: X"), QStringLiteral("Talle:"),
             QStringLiteral("sin separador"), QStringLiteral(" : huérfano"), QStringLiteral("BRAND: Y"),
             QStringLiteral("Hora: 10:30, ,11:00")});
        QCOMPARE(attributes.size(), 2);
        QCOMPARE(attributes[0].name, QStringLiteral("Color"));
        QCOMPARE(attributes[0].options, QStringList({"Rojo", "Azul"}));
        // Id 0 means an attribute that belongs to this product alone, not one of the shop's global
        // attributes.
        QCOMPARE(attributes[0].id, qint64(0));
        QCOMPARE(attributes[1].options, QStringList({"10:30", "11:00"}));
    }

    void dimensionTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("sizes"); // empty: none
        QTest::newRow("three with unit") << "10 x 20 x 5 cm" << QStringList{"10", "20", "5"};
        // Two sizes are enough; the missing height is filled with "0".
        QTest::newRow("two") << "30x40" << QStringList{"30", "40", "0"};
        QTest::newRow("star and capital X") << "1*2X3" << QStringList{"1", "2", "3"};
        QTest::newRow("metres") << "2m x 3m" << QStringList{"2", "3", "0"};
        // Sizes after the third are ignored, and the text is still accepted.
        QTest::newRow("more than three") << "1x2x3x4" << QStringList{"1", "2", "3"};
        QTest::newRow("no separator") << "grande" << QStringList{};
        // A separator with only one size beside it gives no dimensions at all, rather than one
        // size padded with zeros.
        QTest::newRow("one size") << "10 x" << QStringList{};
        QTest::newRow("blank") << "   " << QStringList{};
    }
    void dimensionTexts()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, sizes);
        const std::optional<WooDimensions> dimensions = wooDimensionsOf(text);
        QCOMPARE(dimensions.has_value(), !sizes.isEmpty());
        // The order matters: the sizes are read as length, width, height.
        if (dimensions)
            QCOMPARE(QStringList({dimensions->length, dimensions->width, dimensions->height}), sizes);
    }

    void imageFilesAsTheyGoUp_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format"); // written with this encoder; empty: plain bytes
        QTest::addColumn<QString>("sentName");
        QTest::addColumn<QString>("subtype");
        QTest::addColumn<bool>("reencoded");
        QTest::newRow("webp") << "foto.webp" << QByteArray("WEBP") << "foto.jpg" << "jpeg" << true;
        // The content decides, not the extension: WebP bytes named .png are still converted and
        // the name changes to .jpg.
        QTest::newRow("webp content named png") << "foto.png" << QByteArray("WEBP") << "foto.jpg" << "jpeg" << true;
        QTest::newRow("bmp") << "Foto Nueva.BMP" << QByteArray("BMP") << "Foto_Nueva.jpg" << "jpeg" << true;
        // Each character outside the accepted set becomes one underscore, without merging
        // neighbours: the blank and "(" give "__", and ")" gives "_".
        QTest::newRow("png kept") << "mi foto (1).png" << QByteArray("PNG") << "mi_foto__1_.png" << "png" << false;
        QTest::newRow("jpeg kept") << "a.jpeg" << QByteArray("JPEG") << "a.jpeg" << "jpeg" << false;
        // Bytes that cannot be decoded go up unchanged, yet the name and subtype still turn to
        // JPEG when the extension is not one that is kept.
        QTest::newRow("unknown extension") << "a.tif" << QByteArray() << "a.jpg" << "jpeg" << false;
        QTest::newRow("undecodable jfif") << "a.jfif" << QByteArray() << "a.jpg" << "jpeg" << false;
        QTest::newRow("accented name") << "ñandú.gif" << QByteArray() << "_and_.gif" << "gif" << false;
    }
    void imageFilesAsTheyGoUp()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(QString, sentName);
        QFETCH(QString, subtype);
        QFETCH(bool, reencoded);
        QTemporaryDir dir;
        QImage image(6, 4, QImage::Format_ARGB32);
        // Qt::transparent is black with zero alpha. JPEG has no alpha, so a conversion that does
        // not first paint the image on white would come out black.
        image.fill(Qt::transparent);
        const QByteArray bytes = format.isEmpty() ? QByteArray("no es una imagen") : encoded(image, format);
        // Stops the row here when the encoder is missing, for instance without the WebP plugin,
        // instead of comparing empty files.
        QVERIFY(!bytes.isEmpty());
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the bytes to disk before prepareImageForUpload opens the same path.
        file.close();

        const PreparedWooImage prepared = prepareImageForUpload(file.fileName());
        QCOMPARE(prepared.fileName, sentName);
        QCOMPARE(prepared.subtype, subtype);
        QCOMPARE(prepared.bytes != bytes, reencoded);
        if (reencoded) {
            const QImage sent = QImage::fromData(prepared.bytes, "JPEG");
            QCOMPARE(sent.size(), QSize(6, 4));
            // JPEG is lossy, so the check asks for nearly white (above 240) and not for exactly
            // 255.
            if (format == "WEBP")
                QVERIFY2(qGray(sent.pixel(0, 0)) > 240, "transparent parts go white");
        }
    }

    // Backslashes separate folders on every platform, so "C:\Fotos\" does not end up in the sent
    // name. The test creates neither file, and a name is still worked out for both; the one
    // without an extension gets ".jpg".
    void windowsPathTakesTheLastPart()
    {
        QCOMPARE(prepareImageForUpload(QStringLiteral("C:\\Fotos\\caja roja.png")).fileName,
                 QStringLiteral("caja_roja.png"));
        QCOMPARE(prepareImageForUpload(QStringLiteral("/tmp/sin/nada")).fileName, QStringLiteral("nada.jpg"));
    }
};

QTEST_MAIN(WooPushBodyTest)
#include "tst_woo_push_body.moc"
