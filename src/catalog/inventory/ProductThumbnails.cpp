/*
 * Loads product thumbnails by path and keeps them for painting. state() drives the work: a local
 * file is decoded at once on the calling thread, while an http path starts a download and answers
 * Pending until ready() is emitted. Downloaded pictures are kept in m_ready and local ones in
 * m_files, which is set up with maxFiles. Failures go to m_broken.
 */
#include "ProductThumbnails.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// Decodes at the thumbnail's size, keeping the aspect (the reader scales while decoding).
QImage decodeSmall(QImageReader &reader)
{
    // The shorter side comes to kSide and the longer one may exceed it: a picture twice as wide as
    // high becomes 2 × kSide by kSide. When the size can't be read beforehand, it is decoded at
    // full size.
    QSize size = reader.size();
    if (size.isValid())
        reader.setScaledSize(size.scaled(ProductThumbnails::kSide, ProductThumbnails::kSide,
                                         Qt::KeepAspectRatioByExpanding));
    return reader.read();
}

} // namespace

ProductThumbnails::ProductThumbnails(QObject *parent, std::chrono::milliseconds transferTimeout, int maxFiles)
    : QObject(parent), m_timeout(transferTimeout), m_files(maxFiles) {}

QPixmap ProductThumbnails::pixmap(const QString &path) const
{
    if (const QPixmap *file = m_files.object(path))
        return *file;
    // Gives a null pixmap for a path that is not loaded; it starts no loading, which is left to
    // state().
    return m_ready.value(path);
}

ProductThumbnails::State ProductThumbnails::state(const QString &path)
{
    if (m_ready.contains(path) || m_files.contains(path))
        return State::Ready;
    // Checked before any attempt, so a path marked broken is not read or fetched again on each
    // call.
    if (m_broken.contains(path))
        return State::Broken;
    if (m_pending.contains(path))
        return State::Pending;
    if (path.startsWith(QLatin1String("http"))) {
        fetch(path);
        return State::Pending;
    }
    QImageReader reader(path);
    const QImage image = decodeSmall(reader);
    if (image.isNull()) {
        m_broken.insert(path);
        return State::Broken;
    }
    m_files.insert(path, new QPixmap(QPixmap::fromImage(image)));
    return State::Ready;
}

void ProductThumbnails::fetch(const QString &path)
{
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    // Marked before the request goes out, so that further state() calls for the path don't start a
    // second download.
    m_pending.insert(path);
    QNetworkRequest request{QUrl(path)};
    request.setTransferTimeout(int(m_timeout.count()));
    QNetworkReply *reply = m_network->get(request);
    // With this as the context object, the lambda is not run once the thumbnails object is gone.
    connect(reply, &QNetworkReply::finished, this, [this, reply, path] {
        reply->deleteLater();
        // The path leaves m_pending and gets its outcome before ready() is emitted, so a slot that
        // calls state() sees Ready or Broken. The signal follows a failure as well.
        m_pending.remove(path);
        if (reply->error() == QNetworkReply::NoError)
            store(path, reply->readAll());
        else
            m_broken.insert(path);
        Q_EMIT ready(path);
    });
}

void ProductThumbnails::store(const QString &path, const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The reader works on the buffer, which therefore has to be open and outlive the decoding.
    QImageReader reader(&buffer);
    const QImage image = decodeSmall(reader);
    if (image.isNull())
        m_broken.insert(path);
    else
        m_ready.insert(path, QPixmap::fromImage(image));
}

qsizetype ProductThumbnails::memoryBytes() const
{
    const auto bytes = [](const QPixmap &pixmap) {
        // Widened before multiplying, so the product is not computed in int. A 100 by 100 pixmap
        // of depth 32 counts 40000 bytes.
        return qsizetype(pixmap.width()) * pixmap.height() * pixmap.depth() / 8;
    };
    qsizetype total = 0;
    for (const QPixmap &pixmap : m_ready)
        total += bytes(pixmap);
    for (const QString &path : m_files.keys())
        total += bytes(*m_files.object(path));
    return total;
}
