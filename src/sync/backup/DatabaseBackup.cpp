/*
 * Writes a backup of the open database through a partial file beside the target. Permission and
 * target are checked before any file is created, then the copy runs in steps and is committed only
 * once complete. Database errors become a failed outcome, after stale copies have been cleared.
 */
#include "DatabaseBackup.h"

#include "SteppedDatabaseCopy.h"

#include "app/ProfileBackup.h"
#include "app/ShellState.h"

#include "data/storage/Database.h"
#include "data/storage/DateTime.h"
#include "data/storage/PartialFile.h"

#include <QFileInfo>

#include <memory>
#include <optional>

namespace {

// The path with every link and "." or ".." resolved, also for a file that does not exist yet.
QString resolvedPath(const QString &path)
{
    const QFileInfo file(path);
    if (file.exists())
        return file.canonicalFilePath();
    // canonicalFilePath() is empty for a missing file, so only the folder is resolved and the name
    // is added back unchanged.
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? file.absolutePath() : folder) + QLatin1Char('/') + file.fileName();
}

// Whether target is the open database's file or its write-ahead log or shared memory, which a
// copy renamed over them would destroy.
bool isLiveDatabaseFile(const Database &db, const QString &target)
{
    const QString chosen = resolvedPath(target);
    const QString live = databaseFilePath(db);
    for (const QString &file :
         {live, live + QStringLiteral("-wal"), live + QStringLiteral("-shm")}) {
        // Both sides are resolved, so a link or a relative spelling of the live file still
        // matches.
        if (resolvedPath(file) == chosen)
            return true;
    }
    return false;
}

} // namespace

QString proposedBackupFileName(const DateTime &now)
{
    // Integer division drops the rest: 1700000000123456 microseconds give 1700000000123.
    return QStringLiteral("backup_brenvol_%1").arg(now.microsecondsSinceEpoch() / 1000)
           + kDatabaseExtension;
}

QString databaseFilePath(const Database &db)
{
    const QFileInfo file(db.path());
    // Only the last suffix is replaced, so "a.b.sqlite" keeps "a.b" as its name.
    return file.absolutePath() + QLatin1Char('/') + file.completeBaseName() + kDatabaseExtension;
}

QCoro::Task<Outcome> writeDatabaseBackup(ShellState &state, QString target)
{
    const QString failed = QStringLiteral("Error al crear backup: ");
    if (!state.permissions().hasPermission(QStringLiteral("backup.manage")))
        co_return Outcome::failure(failed + kNoBackupPermission);
    if (isLiveDatabaseFile(state.database(), target))
        co_return Outcome::failure(
            failed + QStringLiteral("Elegí otro archivo: ese es la base de datos en uso."));
    // Kept outside the try block so that the cleanup below runs after a failure as well as after a
    // success.
    std::optional<QString> failure;
    try {
        const auto partial = std::make_unique<PartialFile>(target);
        co_await copyDatabaseInSteps(state.database().handle(), partial->path());
        partial->commit();
    } catch (const DatabaseError &error) {
        failure = error.message();
    }
    removeStaleDatabaseCopies(QFileInfo(target).absolutePath());
    if (failure)
        co_return Outcome::failure(failed + *failure);
    co_return Outcome::success(QStringLiteral("Copia de seguridad guardada en:\n") + target);
}
