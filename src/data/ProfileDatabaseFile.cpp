#include "ProfileDatabaseFile.h"

#include <QRegularExpression>

bool isSafeProfileId(const QString &id)
{
    static const QRegularExpression pattern(QStringLiteral("^[a-z0-9_]+$"));
    return pattern.match(id).hasMatch();
}

QString profileDatabaseFileName(const QString &id)
{
    return QStringLiteral("pos_") + id + QStringLiteral(".sqlite");
}
