/*
 * Checks how ProductThumbnails turns a path or an address into a small pixmap, using PNG files in
 * a temporary folder and a local HTTP server. state() is the call that sets work going: a file is
 * decoded before it returns, while an address reports Pending until ready() is emitted. pixmap()
 * only hands out what is already held.
 */
#include "support/FakeHttpServer.h"

#include "catalog/inventory/ProductThumbnails.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Encodes a plain red image in memory. The fill matters because a new QImage has undefined pixels.
QByteArray png(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Tile thumbnails: decoded small, fetched once, never waited for; a failing or silent address
// ends as a broken image.
class TestProductThumbnails : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void files()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("foto.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(png(QSize(800, 400)));
        file.close();
        ProductThumbnails thumbnails;
        QCOMPARE(thumbnails.state(path), ProductThumbnails::State::Ready);
        // The 800x400 picture is scaled until its shorter side, the height, is kSide.
        QCOMPARE(thumbnails.pixmap(path).height(), ProductThumbnails::kSide);
        // 800 * 400 is the pixel count. Decoded in full at 4 bytes a pixel the picture would take
        // 1,280,000 bytes, so staying under 320,000 shows that the original is not kept.
        QVERIFY(thumbnails.memoryBytes() < 800 * 400);
        QCOMPARE(thumbnails.state(dir.filePath("falta.png")), ProductThumbnails::State::Broken);
    }

    // Files let go beyond the limit come back decoded when asked for again.
    void filesKeptUpToTheLimit()
    {
        QTemporaryDir dir;
        QStringList paths;
        for (const QString name : {"a.png", "b.png", "c.png"}) {
            paths << dir.filePath(name);
            // The file closes at the end of each pass, which flushes the bytes before the
            // thumbnails read them.
            QFile file(paths.last());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(png(QSize(100, 100)));
        }
        // The last argument is the limit: two decoded files are kept.
        ProductThumbnails thumbnails(nullptr, std::chrono::seconds(1), 2);
        for (const QString &path : paths)
            QCOMPARE(thumbnails.state(path), ProductThumbnails::State::Ready);
        const qsizetype one = qsizetype(ProductThumbnails::kSide) * ProductThumbnails::kSide * 4;
        QCOMPARE(thumbnails.memoryBytes(), 2 * one);
        // The first file was let go when the third came in. pixmap() alone does not bring it back;
        // the state() call below does.
        QVERIFY(thumbnails.pixmap(paths[0]).isNull());
        QCOMPARE(thumbnails.state(paths[0]), ProductThumbnails::State::Ready);
        QCOMPARE(thumbnails.pixmap(paths[0]).width(), ProductThumbnails::kSide);
        // Decoding the first file again pushes another one out, so the total stays at two.
        QCOMPARE(thumbnails.memoryBytes(), 2 * one);
    }

    void addresses_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("state");
        QTest::newRow("answers") << "/ok.png" << int(ProductThumbnails::State::Ready);
        QTest::newRow("not found") << "/missing.png" << int(ProductThumbnails::State::Broken);
        QTest::newRow("never answers") << "/hang.png" << int(ProductThumbnails::State::Broken);
        QTest::newRow("not an image") << "/text.png" << int(ProductThumbnails::State::Broken);
    }

    void addresses()
    {
        QFETCH(QString, path);
        QFETCH(int, state);
        FakeHttpServer server;
        server.setHandler([](const RecordedRequest &request) {
            if (request.path == "/ok.png") {
                ScriptedAnswer answer;
                answer.body = png(QSize(120, 120));
                answer.contentType = "image/png";
                return answer;
            }
            if (request.path == "/hang.png")
                return ScriptedAnswer::hang();
            if (request.path == "/text.png")
                return ScriptedAnswer::withStatus(200, "hola");
            return ScriptedAnswer::withStatus(404);
        });
        // Short enough for /hang.png to end as Broken well within the 5 seconds waited below.
        ProductThumbnails thumbnails(nullptr, std::chrono::milliseconds(300));
        QSignalSpy ready(&thumbnails, &ProductThumbnails::ready);
        const QString url = server.url(path).toString();
        QCOMPARE(thumbnails.state(url), ProductThumbnails::State::Pending);
        // The second question must not start a second fetch; the request count at the end proves
        // it.
        QCOMPARE(thumbnails.state(url), ProductThumbnails::State::Pending);
        // ready() also announces failures, otherwise the three Broken rows would time out here.
        QVERIFY(ready.wait(5000));
        QCOMPARE(int(thumbnails.state(url)), state);
        // Still one request after the result is known, so a broken address is not fetched again
        // just by asking for its state.
        QCOMPARE(server.requests().size(), 1);
    }
};

// QPixmap needs a GUI application, which the guiless main does not create.
QTEST_MAIN(TestProductThumbnails)
#include "tst_product_thumbnails.moc"
