/*
 * Judges a database file from its raw header bytes, without opening it through SQLite: signature
 * first, then page size, then length. Later checks rely on the earlier ones, and the first failure
 * decides the text returned.
 */
#include "DatabaseHeader.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

QString databaseHeaderProblem(const QString &path)
{
    constexpr qint64 kHeaderSize = 100;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("no se pudo leer el archivo (%1)").arg(file.errorString());
    const QByteArray header = file.read(kHeaderSize);
    // The literal includes the closing NUL, so all 16 signature bytes are compared. Shorter files
    // stop here, which keeps the fixed offsets below inside the buffer.
    if (header.size() < kHeaderSize || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return QStringLiteral("el archivo no es una base de datos SQLite válida");
    const auto *bytes = reinterpret_cast<const uchar *>(header.constData());
    const quint16 storedPageSize = qFromBigEndian<quint16>(bytes + 16);
    // The two-byte field cannot hold 65536, so a stored 1 stands for it.
    const qint64 pageSize = storedPageSize == 1 ? 65536 : storedPageSize;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
        return QStringLiteral("el encabezado del archivo está dañado");
    // The page count is valid while the change counter matches the version it was written at.
    const quint32 pages = qFromBigEndian<quint32>(bytes + 28);
    const bool countValid =
        pages != 0 && qFromBigEndian<quint32>(bytes + 24) == qFromBigEndian<quint32>(bytes + 92);
    const QFileInfo wal(path + QStringLiteral("-wal"));
    // Ten pages of 4096 bytes need 40960; a longer file passes.
    if (countValid && !(wal.exists() && wal.size() > 0) && file.size() < pages * pageSize) {
        return QStringLiteral("el archivo está incompleto (%1 de %2 bytes)")
            .arg(file.size())
            .arg(pages * pageSize);
    }
    return QString();
}
