/*
 * Brings a product picture into the shared image folder and gives back the path to store.
 * saveImageLocally makes sure the folder exists, then hands web addresses to downloadImage and
 * other texts to copyLocalImage. Both build a cleaned file name, resolve it with pathInsideFolder
 * and give nothing when no path results. A copy carries the current time in its name and a
 * download a hash of its address, so a repeated address finds its earlier file.
 */
#include "ProductImages.h"

#include "app/HttpExchange.h"
#include "app/SafeFileName.h"
#include "data/KnownFolders.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// The stored name of a downloaded image, or an empty text when the address names none
// (a path ending in "/").
QString downloadedImageName(const QString &address, const QString &prefix)
{
    // The hash covers the whole address while the name below comes from the path alone, so
    // "/a.jpg?v=1" and "/a.jpg?v=2" still get different names.
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    const QString path = QUrl(address).path(QUrl::FullyEncoded);
    if (path.isEmpty() || path == QLatin1String("/"))
        return prefix + QLatin1Char('_') + hash + QStringLiteral(".jpg");
    // Decoded after the split, so "%2F" never makes a folder.
    const QString segment = QUrl::fromPercentEncoding(path.section(QLatin1Char('/'), -1).toUtf8());
    // The segment is cleaned on its own first, because an empty result would go unnoticed once
    // prefix and hash are joined to it.
    const QString name = safeFileName(segment);
    return name.isEmpty() ? QString() : safeFileName(prefix + QLatin1Char('_') + hash + QLatin1Char('_') + name);
}

std::optional<QString> copyLocalImage(const QString &source, const QString &prefix, const QString &folder)
{
    const QFileInfo picked(source);
    if (!picked.isFile()) {
        qDebug().noquote() << "El archivo local no existe: " + source;
        return std::nullopt;
    }
    // A file anywhere inside the folder, subfolders too, is stored already.
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    // The added slash keeps a sibling folder such as "product_images2" from matching. Canonical
    // paths resolve links and ".." but need an existing folder, which saveImageLocally has made by
    // now.
    if (picked.canonicalFilePath().startsWith(canonicalFolder + QLatin1Char('/')))
        return source;
    const QString name = safeFileName(prefix + QLatin1Char('_')
                                      + QString::number(QDateTime::currentMSecsSinceEpoch())
                                      + QLatin1Char('_') + picked.fileName());
    const QString target = name.isEmpty() ? QString() : pathInsideFolder(folder, name);
    // QFile::copy does not overwrite either, so two copies with the same name in the same
    // millisecond leave the first one intact and the second gives nothing.
    if (target.isEmpty() || QFileInfo::exists(target) || !QFile::copy(source, target)) {
        qDebug().noquote() << "Error en saveImageLocally: no se pudo copiar " + source;
        return std::nullopt;
    }
    return target;
}

// The texts are taken by value because the coroutine can be suspended longer than the caller's own
// strings live.
QCoro::Task<std::optional<QString>> downloadImage(QString address, QString prefix, QString folder,
                                                  std::chrono::milliseconds timeLimit)
{
    const QString name = downloadedImageName(address, prefix);
    const QString target = name.isEmpty() ? QString() : pathInsideFolder(folder, name);
    if (target.isEmpty())
        co_return std::nullopt;
    // An existing file counts as complete without a look at its content. That holds because the
    // write below shows the target only after commit.
    if (QFileInfo::exists(target))
        co_return target;
    HttpRequest request;
    request.url = QUrl(address);
    request.headers = {{"User-Agent", "Mozilla/5.0 (Windows NT 10.0; Win64; x64)"},
                       {"Accept", "image/webp,image/apng,image/*,*/*;q=0.8"}};
    request.timeLimit = timeLimit;
    try {
        const HttpReply reply = co_await sendHttpRequest(std::move(request));
        if (reply.status != 200)
            co_return std::nullopt;
        // Written beside the target and renamed only when whole.
        QSaveFile file(target);
        // Leaving before a successful commit makes QSaveFile discard its temporary file, so a
        // failed write leaves nothing for the exists check above to find next time.
        if (!file.open(QIODevice::WriteOnly) || file.write(reply.body) != reply.body.size() || !file.commit())
            co_return std::nullopt;
        co_return target;
    } catch (const MessageError &) {
        qDebug().noquote() << "Error en saveImageLocally: no se pudo descargar la imagen";
    }
    co_return std::nullopt;
}

} // namespace

QString productImagesFolder()
{
    return QDir(KnownFolders::instance().documents()).filePath(QStringLiteral("product_images"));
}

QString imageFileFilter()
{
    return QStringLiteral("Imágenes (*.jpg *.jpeg *.png *.webp *.gif *.bmp *.jfif)");
}

QCoro::Task<std::optional<QString>> saveImageLocally(QString source, QString prefix,
                                                     std::chrono::milliseconds timeLimit)
{
    if (source.isEmpty())
        co_return std::nullopt;
    const QString folder = productImagesFolder();
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(folder)) {
        qDebug().noquote() << "Error en saveImageLocally: no se pudo crear " + folder;
        co_return std::nullopt;
    }
    if (source.startsWith(QLatin1String("http://")) || source.startsWith(QLatin1String("https://")))
        co_return co_await downloadImage(source, prefix, folder, timeLimit);
    co_return copyLocalImage(source, prefix, folder);
}
