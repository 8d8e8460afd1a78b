#include "ProfileDatabaseFile.h"

#include <QRegularExpression>

bool isSafeProfileId(const QString &id)
{
    // Anchored at both ends: "$" alone would also admit a trailing line break.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[a-z0-9_]+")));
    return pattern.match(id).hasMatch();
}

QString profileDatabaseFileName(const QString &id)
{
    return QStringLiteral("pos_") + id + QStringLiteral(".sqlite");
}
