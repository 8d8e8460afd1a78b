#include "DatabaseBackup.h"

#include "FileReplacement.h"
#include "SteppedDatabaseCopy.h"

#include "app/ShellState.h"

#include "data/storage/Database.h"
#include "data/storage/DateTime.h"

#include <QFile>
#include <QFileInfo>

QString proposedBackupFileName(const DateTime &now)
{
    return QStringLiteral("backup_brenvol_%1").arg(now.microsecondsSinceEpoch() / 1000)
           + kDatabaseExtension;
}

QString databaseFilePath(const Database &db)
{
    const QFileInfo file(db.path());
    return file.absolutePath() + QLatin1Char('/') + file.completeBaseName() + kDatabaseExtension;
}

QCoro::Task<Outcome> writeDatabaseBackup(ShellState &state, QString target)
{
    const QString failed = QStringLiteral("Error al crear backup: ");
    if (!state.permissions().hasPermission(QStringLiteral("backup.manage")))
        co_return Outcome::failure(failed + kNoBackupPermission);
    const QString partial = temporarySibling(target);
    try {
        co_await copyDatabaseInSteps(state.database().handle(), partial);
        replaceFile(partial, target);
    } catch (const DatabaseError &error) {
        QFile::remove(partial);
        co_return Outcome::failure(failed + error.message());
    }
    co_return Outcome::success(QStringLiteral("Copia de seguridad guardada en:\n") + target);
}
