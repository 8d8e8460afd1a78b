/*
 * Checks how product images are stored on disk and how the share text is put together, using real
 * files in a temporary home and a scripted HTTP server. Image cases go through save(), which waits
 * for the saveImageLocally coroutine and gives a path or nothing. They share one images folder
 * that is not emptied between cases, so checks compare its contents before and after instead of
 * expecting it to be empty. Share cases compare finished text and the link made from it.
 */
#include "support/FakeHttpServer.h"
#include "support/TempHome.h"

#include "app/WhatsAppLink.h"
#include "catalog/editor/ProductImages.h"
#include "catalog/editor/ProductShare.h"

#include <QCoroTask>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(ShareSource)
Q_DECLARE_METATYPE(ShareOptions)
Q_DECLARE_METATYPE(ScriptedAnswer)

class ProductEditorMediaTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copiesImagesIntoTheFolder_data();
    void copiesImagesIntoTheFolder();
    void keepsAFileAlreadyInTheFolder();
    void reusesFilesOfItsSubfolders_data();
    void reusesFilesOfItsSubfolders();
    void givesNothingForMissingFiles();
    void downloadsIntoTheFolder_data();
    void downloadsIntoTheFolder();
    void keepsDownloadsOfEachAddressApart();
    void leavesNothingOfAFailedDownload_data();
    void leavesNothingOfAFailedDownload();
    void buildsTheShareText_data();
    void buildsTheShareText();

private:
    // Blocks until the coroutine finishes, so tests read as plain calls. The time limit is a
    // parameter so that the case with a hanging server need not wait 30 seconds.
    static std::optional<QString> save(const QString &source, const QString &prefix,
                                       std::chrono::milliseconds timeLimit = 30s)
    {
        return QCoro::waitFor(saveImageLocally(source, prefix, timeLimit));
    }

    // Hidden files are listed too, so a leftover partial file with a leading dot would also be
    // noticed.
    static QStringList storedFiles()
    {
        return QDir(productImagesFolder()).entryList(QDir::Files | QDir::Hidden);
    }

    // Rebuilds the part of a download's name that depends on the address: the first 16 hex digits
    // of its SHA-256, which stand for 8 bytes. It has to follow the naming used by the save.
    static QString hashOf(const QString &address)
    {
        return QString::fromLatin1(
            QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    }

    // Returns an empty path if this Qt has no writer for the format, which the caller turns into a
    // skip.
    QString makeImage(const QString &name, const char *format)
    {
        const QString path = QDir(m_home.home()).filePath(name);
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        if (!image.save(path, format))
            return {};
        return path;
    }

    // One home serves the whole class, so files stored by one case are still there in the next.
    TempHome m_home;
};

void ProductEditorMediaTest::copiesImagesIntoTheFolder_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("png") << "foto.png" << QByteArray("PNG") << "779";
    QTest::newRow("jpeg") << "foto.jpg" << QByteArray("JPEG") << "gal_779";
    // Prefixes can hold a slash, as this variant SKU does. This row and the three after it would
    // point to another folder if the prefix were used as it stands.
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
    const std::optional<QString> copy = save(source, prefix);
    QVERIFY(copy);
    // Canonical paths have links and ".." resolved, so a copy that escaped through a prefix such
    // as "../x" could not look as if it were in the folder.
    QCOMPARE(QFileInfo(*copy).canonicalPath(), QFileInfo(productImagesFolder()).canonicalFilePath());
    // Only the end of the name is fixed, as "_" and the source's file name; how the prefix is
    // cleaned is left open.
    QVERIFY(QFileInfo(*copy).fileName().endsWith(QLatin1Char('_') + file));
    QVERIFY(!QImage(*copy).isNull());
    // The picked file is copied, not moved.
    QVERIFY(QFileInfo::exists(source));
}

void ProductEditorMediaTest::keepsAFileAlreadyInTheFolder()
{
    const std::optional<QString> copy = save(makeImage("d.png", "PNG"), "p");
    QVERIFY(copy);
    const int files = QDir(productImagesFolder()).count();
    // Saving a file that is already in the folder gives back the same path, and the count shows
    // that no second copy appeared.
    QCOMPARE(save(*copy, "p"), copy);
    QCOMPARE(int(QDir(productImagesFolder()).count()), files);
}

void ProductEditorMediaTest::reusesFilesOfItsSubfolders_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("inside");
    QTest::newRow("subfolder") << "product_images/editor" << true;
    QTest::newRow("nested subfolder") << "product_images/a/b" << true;
    // This name begins with the same letters as the images folder, so comparing paths as plain
    // text without a separator would take it for a subfolder.
    QTest::newRow("folder beside it") << "product_images_viejas" << false;
}

void ProductEditorMediaTest::reusesFilesOfItsSubfolders()
{
    QFETCH(QString, folder);
    QFETCH(bool, inside);
    const QString where = QDir(m_home.documents()).filePath(folder);
    QVERIFY(QDir().mkpath(where));
    QVERIFY(QDir().mkpath(productImagesFolder()));
    const QString picked = QDir(where).filePath(QStringLiteral("foto.png"));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(picked, "PNG"));
    const QStringList before = storedFiles();
    const std::optional<QString> saved = save(picked, "p");
    QVERIFY(saved);
    if (inside) {
        // A file in a subfolder is used where it lies. One from the folder beside it is copied,
        // adding exactly one file.
        QCOMPARE(*saved, picked);
        QCOMPARE(storedFiles(), before);
    } else {
        QCOMPARE(QFileInfo(*saved).canonicalPath(),
                 QFileInfo(productImagesFolder()).canonicalFilePath());
        QCOMPARE(storedFiles().size(), before.size() + 1);
    }
}

void ProductEditorMediaTest::givesNothingForMissingFiles()
{
    // A missing file and an empty source both give nullopt, not an error.
    QCOMPARE(save(QDir(m_home.home()).filePath("none.png"), "p"), std::nullopt);
    QCOMPARE(save(QString(), "p"), std::nullopt);
}

void ProductEditorMediaTest::downloadsIntoTheFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("suffix"); // after prefix "_" hash; empty: nothing stored
    QTest::newRow("plain") << "/img/foto.png" << "_foto.png";
    QTest::newRow("decoded") << "/img/mi%20foto.jpg" << "_mi foto.jpg";
    // The last segment decodes to "../../x.jpg". Its slashes become underscores and the leading
    // dots go, leaving "_.._x.jpg" after the separating "_", so the name cannot climb out of the
    // folder.
    QTest::newRow("encoded slashes stay in the name") << "/img/..%2F..%2Fx.jpg" << "__.._x.jpg";
    // The bare root has no file name, so the name is just prefix and hash with ".jpg". A path
    // ending in a slash, or one that decodes to "..", stores nothing.
    QTest::newRow("no path") << "/" << ".jpg";
    QTest::newRow("ends with a slash") << "/img/" << QString();
    QTest::newRow("only dots") << "/img/%2E%2E" << QString();
}

void ProductEditorMediaTest::downloadsIntoTheFolder()
{
    QFETCH(QString, path);
    QFETCH(QString, suffix);
    FakeHttpServer server;
    server.setHandler([](const RecordedRequest &) {
        // The body contains a zero byte, so its length is given: 12 written bytes and the
        // literal's own terminator make 13. It is not a real image, so the bytes must be stored as
        // received.
        ScriptedAnswer answer = ScriptedAnswer::withStatus(200, QByteArray("\x89PNG bytes\0\xff", 13));
        answer.contentType = "image/png";
        return answer;
    });
    const QString address = server.url().toString() + path;
    const QStringList before = storedFiles();
    const std::optional<QString> stored = save(address, "woo");
    if (suffix.isEmpty()) {
        QCOMPARE(stored, std::nullopt);
        QCOMPARE(storedFiles(), before);
        return;
    }
    QVERIFY(stored);
    QCOMPARE(QFileInfo(*stored).canonicalPath(), QFileInfo(productImagesFolder()).canonicalFilePath());
    // The hash covers the whole address, including the server's port.
    QCOMPARE(QFileInfo(*stored).fileName(), "woo_" + hashOf(address) + suffix);
    QFile file(*stored);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("\x89PNG bytes\0\xff", 13));
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().header("User-Agent"), "Mozilla/5.0 (Windows NT 10.0; Win64; x64)");
    QCOMPARE(server.requests().first().header("Accept"), "image/webp,image/apng,image/*,*/*;q=0.8");
}

void ProductEditorMediaTest::keepsDownloadsOfEachAddressApart()
{
    FakeHttpServer server;
    // Answers with the requested path as the body, so a file's content tells which address it came
    // from.
    server.setHandler([](const RecordedRequest &request) {
        return ScriptedAnswer::withStatus(200, request.path.toUtf8());
    });
    // Both addresses end in the same file name and use the same prefix; only the hash keeps the
    // second download from landing on the first.
    const QString first = server.url("/a/image.jpg").toString();
    const QString second = server.url("/b/image.jpg").toString();
    const std::optional<QString> a = save(first, "woo");
    const std::optional<QString> b = save(second, "woo");
    QVERIFY(a && b);
    QVERIFY(*a != *b);
    QFile fileB(*b);
    QVERIFY(fileB.open(QIODevice::ReadOnly));
    QCOMPARE(fileB.readAll(), QByteArray("/b/image.jpg"));
    // The same address again reuses its file.
    QCOMPARE(save(first, "woo"), a);
    // Three saves but two requests: the third found its file and did not ask the server.
    QCOMPARE(server.requests().size(), 2);
}

void ProductEditorMediaTest::leavesNothingOfAFailedDownload_data()
{
    QTest::addColumn<ScriptedAnswer>("answer");
    QTest::newRow("404") << ScriptedAnswer::withStatus(404, "no está");
    QTest::newRow("cut mid-body") << ScriptedAnswer::cutBody(QByteArray(64 * 1024, 'x'));
    QTest::newRow("dropped") << ScriptedAnswer::dropConnection();
    // The server never answers, so only the 500 ms limit passed by the test ends this row.
    QTest::newRow("hang") << ScriptedAnswer::hang();
}

void ProductEditorMediaTest::leavesNothingOfAFailedDownload()
{
    QFETCH(ScriptedAnswer, answer);
    FakeHttpServer server;
    server.enqueue(answer);
    const QStringList before = storedFiles();
    QCOMPARE(save(server.url("/img/roto.jpg").toString(), "woo", 500ms), std::nullopt);
    // Nothing may remain, not even a partial file, since a later save of the same address could
    // take it for a finished download.
    QCOMPARE(storedFiles(), before);
}

void ProductEditorMediaTest::buildsTheShareText_data()
{
    QTest::addColumn<ShareSource>("source");
    QTest::addColumn<ShareOptions>("options");
    QTest::addColumn<QString>("text");
    // The blanks around the name are trimmed. In the description the tags and "&amp;" are removed,
    // which leaves two blanks in "Hola  chau". The price is shared as typed, comma included.
    const ShareSource yerba{" Yerba ", "<p>Hola &amp; chau</p>", "1500,5", "779", "", "tienda.example"};
    QTest::newRow("all") << yerba << ShareOptions()
                         << "*Yerba*\nSKU: 779\nPrecio: $1500,5\n\nHola  chau\n";
    QTest::newRow("none") << yerba << ShareOptions{false, false, false, false, false} << QString();
    // The web link needs a wooCommerceId: yerba has none and its text shows no link, while 42
    // gives "?p=42". Rows copy the source when added, so changing published later does not affect
    // earlier ones.
    ShareSource published = yerba;
    published.wooCommerceId = "42";
    QTest::newRow("web link")
        << published << ShareOptions{false, false, false, false, true}
        << "\nVer en la web: https://tienda.example/?p=42\n";
    // An address that already has a scheme keeps it; the bare one in the row above gets https.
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
    // The link must carry the text percent-encoded just as uriComponent does it, line breaks and
    // asterisks included. For the row with empty text this holds trivially.
    QVERIFY(whatsAppLink(QString(), text).toString(QUrl::FullyEncoded).contains(QString::fromLatin1(uriComponent(text))));
}

QTEST_MAIN(ProductEditorMediaTest)
#include "tst_product_editor_media.moc"
