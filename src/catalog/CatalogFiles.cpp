/*
 * Writes the bytes through a QSaveFile, so the target is replaced only when commit() succeeds.
 */
#include "CatalogFiles.h"

#include "data/MessageError.h"

#include <QSaveFile>

void writeCatalogFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw MessageError(file.errorString());
}
