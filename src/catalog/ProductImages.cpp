/*
 * Builds the product image folder path, supplies the picker filter and copies picked images into
 * that folder. A copy passes its source checks first, then folder creation, then naming, and any
 * failure ends in an empty result, with a debug line except for web addresses.
 */
#include "ProductImages.h"

#include "app/SafeFileName.h"
#include "data/KnownFolders.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString productImagesFolder()
{
    return QDir(KnownFolders::instance().documents()).filePath(QStringLiteral("product_images"));
}

QString imageFileFilter()
{
    return QStringLiteral("Imágenes (*.jpg *.jpeg *.png *.webp *.gif *.bmp *.jfif)");
}

std::optional<QString> saveImageLocally(const QString &source, const QString &prefix)
{
    if (source.startsWith(QLatin1String("http://")) || source.startsWith(QLatin1String("https://")))
        return std::nullopt;
    const QFileInfo picked(source);
    if (!picked.isFile()) {
        qDebug().noquote() << "El archivo local no existe: " + source;
        return std::nullopt;
    }
    const QString folder = productImagesFolder();
    if (!QDir().mkpath(folder)) {
        qDebug().noquote() << "Error en saveImageLocally: no se pudo crear " + folder;
        return std::nullopt;
    }
    // Resolved only after mkpath, because canonicalFilePath gives an empty string for a path that
    // does not exist.
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (picked.canonicalPath() == canonicalFolder)
        return source;
    const QString name = safeFileName(prefix + QLatin1Char('_')
                                      + QString::number(QDateTime::currentMSecsSinceEpoch())
                                      + QLatin1Char('_') + picked.fileName());
    // An empty name leaves target empty, so the next check rejects it before any copy. QFile::copy
    // also refuses to overwrite an existing file.
    const QString target = name.isEmpty() ? QString() : pathInsideFolder(folder, name);
    if (target.isEmpty() || QFileInfo::exists(target) || !QFile::copy(source, target)) {
        qDebug().noquote() << "Error en saveImageLocally: no se pudo copiar " + source;
        return std::nullopt;
    }
    return target;
}
