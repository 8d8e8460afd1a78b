#include "support/TempHome.h"

#include "catalog/ProductImages.h"
#include "catalog/ProductShare.h"
#include "ui/WhatsAppLink.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>

Q_DECLARE_METATYPE(ShareSource)
Q_DECLARE_METATYPE(ShareOptions)

class ProductEditorMediaTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copiesImagesIntoTheFolder_data();
    void copiesImagesIntoTheFolder();
    void keepsAFileAlreadyInTheFolder();
    void givesNothingForMissingOrRemoteFiles();
    void buildsTheShareText_data();
    void buildsTheShareText();

private:
    QString makeImage(const QString &name, const char *format)
    {
        const QString path = QDir(m_home.home()).filePath(name);
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        if (!image.save(path, format))
            return {};
        return path;
    }

    TempHome m_home;
};

void ProductEditorMediaTest::copiesImagesIntoTheFolder_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("png") << "foto.png" << QByteArray("PNG") << "779";
    QTest::newRow("jpeg") << "foto.jpg" << QByteArray("JPEG") << "gal_779";
    QTest::newRow("webp") << "foto.webp" << QByteArray("WEBP") << "var_779-ROJO/S";
    QTest::newRow("dots") << "a.png" << QByteArray("PNG") << "../x";
    QTest::newRow("slash") << "b.png" << QByteArray("PNG") << "a/b";
    QTest::newRow("windows") << "c.png" << QByteArray("PNG") << "C:\\x";
}

void ProductEditorMediaTest::copiesImagesIntoTheFolder()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, format);
    QFETCH(QString, prefix);
    const QString source = makeImage(file, format.constData());
    if (source.isEmpty())
        QSKIP("this Qt cannot write the format");
    const std::optional<QString> copy = saveImageLocally(source, prefix);
    QVERIFY(copy);
    QCOMPARE(QFileInfo(*copy).canonicalPath(), QFileInfo(productImagesFolder()).canonicalFilePath());
    QVERIFY(QFileInfo(*copy).fileName().endsWith(QLatin1Char('_') + file));
    QVERIFY(!QImage(*copy).isNull());
    QVERIFY(QFileInfo::exists(source));
}

void ProductEditorMediaTest::keepsAFileAlreadyInTheFolder()
{
    const std::optional<QString> copy = saveImageLocally(makeImage("d.png", "PNG"), "p");
    QVERIFY(copy);
    const int files = QDir(productImagesFolder()).count();
    QCOMPARE(saveImageLocally(*copy, "p"), copy);
    QCOMPARE(int(QDir(productImagesFolder()).count()), files);
}

void ProductEditorMediaTest::givesNothingForMissingOrRemoteFiles()
{
    QCOMPARE(saveImageLocally(QDir(m_home.home()).filePath("none.png"), "p"), std::nullopt);
    QCOMPARE(saveImageLocally("https://tienda.example/a.png", "p"), std::nullopt);
}

void ProductEditorMediaTest::buildsTheShareText_data()
{
    QTest::addColumn<ShareSource>("source");
    QTest::addColumn<ShareOptions>("options");
    QTest::addColumn<QString>("text");
    const ShareSource yerba{" Yerba ", "<p>Hola &amp; chau</p>", "1500,5", "779", "", "tienda.example"};
    QTest::newRow("all") << yerba << ShareOptions()
                         << "*Yerba*\nSKU: 779\nPrecio: $1500,5\n\nHola  chau\n";
    QTest::newRow("none") << yerba << ShareOptions{false, false, false, false, false} << QString();
    ShareSource published = yerba;
    published.wooCommerceId = "42";
    QTest::newRow("web link")
        << published << ShareOptions{false, false, false, false, true}
        << "\nVer en la web: https://tienda.example/?p=42\n";
    published.shopUrl = "http://tienda.example";
    QTest::newRow("with scheme")
        << published << ShareOptions{true, false, false, false, true}
        << "*Yerba*\n\nVer en la web: http://tienda.example/?p=42\n";
}

void ProductEditorMediaTest::buildsTheShareText()
{
    QFETCH(ShareSource, source);
    QFETCH(ShareOptions, options);
    QFETCH(QString, text);
    QCOMPARE(productShareText(source, options), text);
    QVERIFY(whatsAppLink(QString(), text).toString(QUrl::FullyEncoded).contains(QString::fromLatin1(uriComponent(text))));
}

QTEST_MAIN(ProductEditorMediaTest)
#include "tst_product_editor_media.moc"
