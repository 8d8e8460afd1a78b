/*
 * Turns a local image file into the bytes, name and MIME subtype that an upload sends.
 * prepareImageForUpload reads the file, cleans its name, and picks between re-encoding as JPEG and
 * passing the bytes on. It throws nothing of its own: a file that does not open or decode still
 * gives a result, so the caller has to check for a missing file first.
 */
#include "WooImagesFile.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

namespace {

QString fileNameOf(const QString &path)
{
    // lastIndexOf gives -1 for a separator that is absent; with neither present, mid(0) returns
    // the whole text.
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

bool isWebpContent(const QByteArray &bytes)
{
    // A WebP file starts with "RIFF", four bytes of size, then "WEBP" at offset 8.
    return bytes.size() > 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP";
}

// The image as JPEG at quality 90, transparency laid on white; empty when it does not decode.
QByteArray asJpeg(const QByteArray &bytes)
{
    const QImage decoded = QImage::fromData(bytes);
    if (decoded.isNull())
        return {};
    // JPEG has no transparency, so the picture is painted over an opaque white canvas of the same
    // size.
    QImage opaque(decoded.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, decoded);
    // The painter must let go of the image before it is saved.
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!opaque.save(&buffer, "JPEG", 90))
        return {};
    return jpeg;
}

} // namespace

PreparedWooImage prepareImageForUpload(const QString &path)
{
    QByteArray bytes;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();

    const QString name = fileNameOf(path);
    // The last dot splits the name: "foto.azul.PNG" gives the base "foto.azul", cleaned to
    // "foto_azul", and the extension "png".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    QString base = dot < 0 ? name : name.left(dot);
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_-]"));
    base.replace(unsafe, QStringLiteral("_"));
    const QString extension = dot < 0 ? QString() : name.mid(dot + 1).toLower();

    // The content is tested as well as the extension, so a WebP file renamed to ".jpg" is
    // converted too.
    const bool convert = isWebpContent(bytes) || extension == QLatin1String("webp") ||
                         extension == QLatin1String("bmp") || extension == QLatin1String("jfif");
    if (convert) {
        QByteArray jpeg = asJpeg(bytes);
        if (!jpeg.isEmpty())
            return {std::move(jpeg), base + QStringLiteral(".jpg"), QStringLiteral("jpeg")};
        qDebug().noquote() << QStringLiteral("La imagen no se pudo convertir a JPEG: %1").arg(name);
    }

    const bool keptSubtype = extension == QLatin1String("png") || extension == QLatin1String("webp") ||
                             extension == QLatin1String("gif");
    // "jpg" stays in the file name although its MIME subtype is "jpeg", which is why the two are
    // chosen separately.
    const bool keptName = keptSubtype || extension == QLatin1String("jpg") || extension == QLatin1String("jpeg");
    return {std::move(bytes), base + QLatin1Char('.') + (keptName ? extension : QStringLiteral("jpg")),
            keptSubtype ? extension : QStringLiteral("jpeg")};
}
