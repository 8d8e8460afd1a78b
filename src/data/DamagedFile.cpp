/*
 * Finds a free name beside the damaged file and renames the file to it, which keeps the contents
 * for a later look.
 */
#include "DamagedFile.h"

#include "storage/DateTime.h"

#include <QFile>

QString setDamagedFileAside(const QString &path)
{
    const QString stamp = DateTime::now().toLocalQDateTime().toString(QStringLiteral("yyyy-MM-dd_HHmmss"));
    const QString base = path + QStringLiteral(".danado-") + stamp;
    QString target = base;
    // Counting starts at 2 because the plain name is the first: when it and its "-2" form exist,
    // the result ends in "-3".
    for (int counter = 2; QFile::exists(target); ++counter)
        target = base + u'-' + QString::number(counter);
    // QFile::rename does not overwrite, so a name taken since the loop makes it fail and the file
    // stays where it was.
    return QFile::rename(path, target) ? target : QString();
}
