#pragma once

#include <QByteArray>
#include <QString>

// A local image as it goes up to the shop's media: its bytes, the file name to send and the
// MIME subtype ("image/" + subtype).
struct PreparedWooImage
{
    QByteArray bytes;
    QString fileName;
    QString subtype;
};

// Reads the file at the path. The name sent is the last part of the path (after "/" or "\")
// without its extension, every character other than A-Z, a-z, 0-9, "_" and "-" turned into
// "_". WebP content and ".webp", ".bmp" and ".jfif" files, which the shop may not take, are
// re-encoded as JPEG at quality 90 (transparent parts on white); any other file, or one that
// does not decode, goes as it is ("png", "webp", "gif", else "jpeg"; the name keeps a png,
// webp, gif, jpg or jpeg extension, else ends ".jpg"). A file that cannot be read gives
// empty bytes.
PreparedWooImage prepareImageForUpload(const QString &path);
