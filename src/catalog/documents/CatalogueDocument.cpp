/*
 * Turns a filtered list of products into a catalogue PDF without blocking the event loop for the
 * whole job. The photos come first: local files are decoded on the spot, while web addresses go
 * into a queue that several coroutines empty together through one shared Downloads. The decoded
 * images, the logo and the print date are then gathered in a CataloguePdfBuilder, laid out as
 * pages and rendered, with a progress text and a yield ahead of each of the last two steps.
 */
#include "CatalogueDocument.h"

#include "CataloguePages.h"
#include "data/storage/DateTime.h"
#include "printing/layout/PdfRenderer.h"

#include <QBuffer>
#include <QCoroNetworkReply>
#include <QCoroTimer>
#include <QDate>
#include <QFileInfo>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopedPointer>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

constexpr int kParallelDownloads = 6;
// The largest a catalogue draws a photo (a grid card's box) at about 150 dpi.
const QSize kDrawnPixels(560, 200);

// The size is read ahead of the pixels, so a big photo is scaled while it is decoded: 4000 x 3000
// becomes 266 x 200. The test uses the stored size, before the rotation of setAutoTransform. An
// unknown size means decoding at full size.
QImage decodeAtDrawnSize(QIODevice *device)
{
    QImageReader reader(device);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid()
        && (size.width() > kDrawnPixels.width() || size.height() > kDrawnPixels.height()))
        reader.setScaledSize(size.scaled(kDrawnPixels, Qt::KeepAspectRatio));
    return reader.read();
}

QImage readLocalImage(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() <= 0)
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? decodeAtDrawnSize(&file) : QImage();
}

// Shared by the workers without a lock: they are coroutines that switch at co_await, not threads.
struct Downloads
{
    QStringList queue;
    QHash<QString, QImage> images;
    int done = 0;
    int total = 0;
    CatalogueProgress progress;
    std::chrono::milliseconds timeLimit;
};

QCoro::Task<> downloadWorker(std::shared_ptr<Downloads> downloads, QNetworkAccessManager *network)
{
    while (!downloads->queue.isEmpty()) {
        const QString url = downloads->queue.takeFirst();
        QNetworkRequest request{QUrl(url)};
        request.setTransferTimeout(int(downloads->timeLimit.count()));
        QNetworkReply *reply = network->get(request);
        // The transfer time-out counts from the last byte; this one bounds the whole answer.
        QTimer::singleShot(downloads->timeLimit, reply, [reply] {
            if (reply->isRunning())
                reply->abort();
        });
        co_await reply;
        reply->deleteLater();
        // An answer other than 200, or one that does not decode, adds no image but still counts as
        // done, so the progress reaches the total.
        if (reply->error() == QNetworkReply::NoError
            && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200) {
            const QImage image = decodeAtDrawnSize(reply);
            if (!image.isNull())
                downloads->images.insert(url, image);
        }
        ++downloads->done;
        if (downloads->progress)
            downloads->progress(QStringLiteral("Descargando fotos: %1 de %2")
                                    .arg(downloads->done)
                                    .arg(downloads->total));
    }
}

// The zero-length timer hands control to the event loop, so that the progress text just set can be
// painted before the blocking step that follows.
QCoro::Task<> yieldOnce()
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
}

} // namespace

QCoro::Task<QHash<QString, QImage>> loadCatalogueImages(QList<Product> products,
                                                        CatalogueProgress progress,
                                                        std::chrono::milliseconds timeLimit)
{
    auto downloads = std::make_shared<Downloads>();
    downloads->progress = std::move(progress);
    downloads->timeLimit = timeLimit;
    const QStringList paths = catalogueImagePaths(products);
    for (const QString &path : paths) {
        if (path.startsWith(QStringLiteral("http"))) {
            downloads->queue.append(path);
            continue;
        }
        // Kept under the unchanged path, because the pages look images up by the product's own
        // string.
        const QImage image = readLocalImage(path);
        if (!image.isNull())
            downloads->images.insert(path, image);
    }
    downloads->total = int(downloads->queue.size());
    if (downloads->total > 0) {
        // Deleted later: the workers resume inside their replies' finished signals.
        const QScopedPointer<QNetworkAccessManager, QScopedPointerDeleteLater> network(
            new QNetworkAccessManager);
        // A QCoro task starts running when it is called, so the downloads overlap; the loop of
        // co_await below merely waits until the last one has ended.
        std::vector<QCoro::Task<>> workers;
        for (int i = 0; i < std::min(kParallelDownloads, downloads->total); ++i)
            workers.push_back(downloadWorker(downloads, network.data()));
        for (QCoro::Task<> &worker : workers)
            co_await worker;
    }
    co_return downloads->images;
}

QCoro::Task<PdfFile> buildCatalogueDocument(CatalogueOptions options, QList<Product> products,
                                            CatalogueProgress progress,
                                            std::chrono::milliseconds timeLimit)
{
    CataloguePdfBuilder builder;
    // Filtered before the photos are loaded, so nothing is downloaded for products that are left
    // out.
    builder.products = filterCatalogueProducts(products, options);
    builder.options = options;
    if (options.includePhotos)
        builder.images = co_await loadCatalogueImages(builder.products, progress, timeLimit);
    if (!options.logoPath.isEmpty())
        builder.logo = readLocalImage(options.logoPath);
    builder.printDate = formatCatalogueDate(QDate::currentDate());
    if (progress)
        progress(QStringLiteral("Armando las páginas…"));
    co_await yieldOnce();
    const LayoutDocument document = buildCataloguePages(builder);
    if (progress)
        progress(QStringLiteral("Dibujando el PDF…"));
    co_await yieldOnce();
    PdfFile file{renderPdf(document),
                 catalogueFileName(options, DateTime::now().microsecondsSinceEpoch() / 1000)};
    co_return file;
}
