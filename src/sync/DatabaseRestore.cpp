#include "DatabaseRestore.h"

#include "DatabaseBackup.h"
#include "FileReplacement.h"
#include "PullChainJournal.h"
#include "RestoreFileCheck.h"
#include "SteppedDatabaseCopy.h"
#include "SyncStopping.h"

#include "app/ProfileBackup.h"
#include "app/ShellState.h"

#include "data/CollectionRegistry.h"
#include "data/PreferenceStore.h"
#include "data/ProfileKey.h"
#include "data/storage/Database.h"

#include "shell/Restarter.h"

#include <QFile>

#include <memory>

namespace {

const QString kNotRestored = QStringLiteral("No se pudo restaurar la copia (la base actual sigue "
                                            "en uso): ");

void removeWithCompanions(const QString &path)
{
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"),
                                  QStringLiteral("-journal")})
        QFile::remove(path + suffix);
}

// Closes the database, checks that nothing else holds it and swaps the files.
QCoro::Task<Outcome> replaceWith(const DatabaseRestore &restore, QString copy)
{
    Database &db = restore.state.database();
    const QString current = databaseFilePath(db);
    try {
        db.close();
    } catch (const DatabaseError &error) {
        co_return Outcome::failure(kNotRestored + error.message());
    }
    QString kept;
    try {
        // The last connection to close removes both; what remains belongs to another program.
        if (QFile::exists(current + QStringLiteral("-wal"))
            || QFile::exists(current + QStringLiteral("-shm"))) {
            db.reopen();
            ensureRegisteredCollections(db);
            co_return Outcome::failure(QStringLiteral("La base de datos está abierta en otro "
                                                      "programa. Cerralo e intentá de nuevo."));
        }
        kept = backupPathForProfile(restore.profileId);
        replaceFile(current, kept);
        restore.moveFile(copy, current);
        db.reopen();
        ensureRegisteredCollections(db);
        restore.preferences.remove(profileKey(restore.profileId, kSyncServerTimestampKey));
        clearPullChain(restore.preferences, restore.profileId);
    } catch (const std::exception &error) {
        QString reason = QString::fromUtf8(error.what());
        try {
            if (!kept.isEmpty() && QFile::exists(kept)) {
                db.close();
                QFile::remove(current);
                replaceFile(kept, current);
            }
            db.reopen();
            ensureRegisteredCollections(db);
        } catch (const std::exception &again) {
            reason += QStringLiteral("; tampoco se pudo volver a abrir la base actual (%1)")
                          .arg(QString::fromUtf8(again.what()));
        }
        co_return Outcome::failure(kNotRestored + reason);
    }
    Restarter::instance().exitProcess(0);
    co_return Outcome::success();
}

} // namespace

DatabaseRestore DatabaseRestore::forProcess(ShellState &state)
{
    return {state, currentProfileId(), PreferenceStore::instance(), &SyncStopping::instance(),
            &replaceFile};
}

QCoro::Task<Outcome> restoreDatabase(DatabaseRestore restore, QString picked)
{
    ShellState &state = restore.state;
    if (!state.permissions().hasPermission(QStringLiteral("backup.manage")))
        co_return Outcome::failure(kNotRestored + kNoBackupPermission);
    const QString problem = co_await restoreFileProblem(picked);
    if (!problem.isEmpty()) {
        co_return Outcome::failure(
            QStringLiteral("El archivo elegido no es una copia de seguridad válida: ") + problem);
    }
    const QString copy = temporarySibling(databaseFilePath(state.database()));
    try {
        co_await copyDatabaseFileInSteps(picked, copy);
        // The schema step runs on the copy now, so the swap below only renames files. The
        // picked file passed the check and the copy is page for page, so it is not checked
        // again here, where a check would stop the window.
        std::unique_ptr<Database> opened = Database::open(copy);
        ensureRegisteredCollections(*opened);
        opened->close();
    } catch (const DatabaseError &error) {
        removeWithCompanions(copy);
        co_return Outcome::failure(kNotRestored + error.message());
    }
    if (restore.sync)
        co_await restore.sync->stopAndAwait();
    const Outcome outcome = co_await replaceWith(restore, copy);
    removeWithCompanions(copy);
    if (!outcome.succeeded && restore.sync)
        restore.sync->resume();
    co_return outcome;
}
