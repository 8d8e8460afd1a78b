#pragma once

#include <QCache>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QString>

#include <chrono>

class QNetworkAccessManager;

// The 50 × 50 thumbnails of the product tiles. A file is decoded at that size when first asked
// for and kept among the last maxFiles used (a catalogue scrolled through thousands of photos
// holds no more; a file let go is decoded again when it comes back into view); an "http" image
// is fetched once in the background, with a transfer time limit, kept, and ready() tells when
// it is in. Painting only asks, it never waits for the network.
class ProductThumbnails final : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSide = 50;
    enum class State { Pending, Ready, Broken };

    explicit ProductThumbnails(QObject *parent = nullptr,
                               std::chrono::milliseconds transferTimeout = std::chrono::seconds(10),
                               int maxFiles = 2000);

    // The state of the path's thumbnail; a first ask starts its load.
    State state(const QString &path);
    QPixmap pixmap(const QString &path) const;
    // The bytes held by the decoded thumbnails (for the benchmarks).
    qsizetype memoryBytes() const;

Q_SIGNALS:
    void ready(const QString &path);

private:
    void fetch(const QString &path);
    void store(const QString &path, const QByteArray &bytes);

    QNetworkAccessManager *m_network = nullptr;
    std::chrono::milliseconds m_timeout;
    QHash<QString, QPixmap> m_ready; // fetched addresses
    QCache<QString, QPixmap> m_files;
    QSet<QString> m_pending;
    QSet<QString> m_broken;
};
