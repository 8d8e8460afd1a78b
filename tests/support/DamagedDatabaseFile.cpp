/*
 * Fills a small SQLite database, closes it, then overwrites the start of its second page as a
 * plain file.
 */
#include "DamagedDatabaseFile.h"

#include "data/storage/Database.h"

#include <QFile>

void writeDamagedDatabase(const QString &path)
{
    QFile::remove(path);
    {
        std::unique_ptr<Database> db = Database::open(path);
        db->exec(QStringLiteral("CREATE TABLE junk (x)"));
        db->exec(QStringLiteral("INSERT INTO junk SELECT randomblob(900) FROM (WITH RECURSIVE "
                                "n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
                                "SELECT i FROM n)"));
    }
    // Closing the last connection moved every page into the file; page 2 is the table's root.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        qFatal("cannot damage %s", qPrintable(path));
    const QByteArray header = file.read(100);
    // The page size is big-endian: bytes 0x10 0x00 give 4096, which is also the offset of page 2,
    // as pages count from 1.
    const int pageSize = (uchar(header[16]) << 8) | uchar(header[17]);
    file.seek(pageSize);
    file.write(QByteArray(64, '\xee'));
}
