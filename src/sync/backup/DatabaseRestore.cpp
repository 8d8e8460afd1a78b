#include "DatabaseRestore.h"

#include "DatabaseBackup.h"
#include "sync/pull/PullChainJournal.h"
#include "RestoreFileCheck.h"
#include "SteppedDatabaseCopy.h"
#include "sync/SyncStopping.h"

#include "app/ProfileBackup.h"
#include "app/ShellState.h"

#include "data/CollectionRegistry.h"
#include "data/PreferenceStore.h"
#include "data/ProfileKey.h"
#include "data/storage/Database.h"
#include "data/storage/PartialFile.h"

#include "app/Restarter.h"

#include <QFile>
#include <QScopeGuard>

#include <memory>

namespace {

const QString kNotRestored = QStringLiteral("No se pudo restaurar la copia (la base actual sigue "
                                            "en uso): ");

void reopen(Database &db)
{
    db.reopen();
    ensureRegisteredCollections(db);
}

// Closes the database, checks that nothing else holds it and puts the copy in place. The
// current file is never moved: it is copied aside first and then replaced in one rename.
Outcome replaceWith(const DatabaseRestore &restore, PartialFile &copy)
{
    Database &db = restore.state.database();
    const QString current = databaseFilePath(db);
    try {
        db.close();
    } catch (const DatabaseError &error) {
        return Outcome::failure(kNotRestored + error.message());
    }
    QString kept;
    bool replaced = false;
    try {
        // The last connection to close removes both; what remains belongs to another program.
        if (QFile::exists(current + QStringLiteral("-wal"))
            || QFile::exists(current + QStringLiteral("-shm"))) {
            reopen(db);
            return Outcome::failure(QStringLiteral("La base de datos está abierta en otro "
                                                   "programa. Cerralo e intentá de nuevo."));
        }
        // Closed and checkpointed, the file is whole by itself.
        kept = backupPathForProfile(restore.profileId);
        copyFileInPlace(current, kept);
        restore.putInPlace(copy);
        replaced = true;
        reopen(db);
        forgetPullPosition(restore.preferences, restore.profileId);
    } catch (const std::exception &error) {
        QString reason = QString::fromUtf8(error.what());
        try {
            if (replaced) {
                db.close();
                copyFileInPlace(kept, current);
            } else if (!kept.isEmpty()) {
                // Nothing changed: the copy set aside is the file still in use.
                QFile::remove(kept);
            }
            reopen(db);
        } catch (const std::exception &again) {
            reason += QStringLiteral("; tampoco se pudo volver a abrir la base actual (%1)")
                          .arg(QString::fromUtf8(again.what()));
        }
        return Outcome::failure(kNotRestored + reason);
    }
    Restarter::instance().exitProcess(0);
    return Outcome::success();
}

} // namespace

DatabaseRestore DatabaseRestore::forProcess(ShellState &state)
{
    return {state, currentProfileId(), PreferenceStore::instance(), &SyncStopping::instance(),
            [](PartialFile &copy) { copy.commit(); }};
}

QCoro::Task<Outcome> restoreDatabase(DatabaseRestore restore, QString picked)
{
    const auto cleanUp = qScopeGuard([] { removeStaleDatabaseCopies(); });
    ShellState &state = restore.state;
    if (!state.permissions().hasPermission(QStringLiteral("backup.manage")))
        co_return Outcome::failure(kNotRestored + kNoBackupPermission);
    const QString problem = co_await restoreFileProblem(picked);
    if (!problem.isEmpty()) {
        co_return Outcome::failure(
            QStringLiteral("El archivo elegido no es una copia de seguridad válida: ") + problem);
    }
    std::unique_ptr<PartialFile> copy;
    try {
        copy = std::make_unique<PartialFile>(databaseFilePath(state.database()));
        co_await copyDatabaseFileInSteps(picked, copy->path());
        // The schema step runs on the copy now, so the swap below only renames files. The
        // picked file passed the check and the copy is page for page, so it is not checked
        // again here, where a check would stop the window.
        std::unique_ptr<Database> opened = Database::open(copy->path());
        ensureRegisteredCollections(*opened);
        opened->close();
    } catch (const DatabaseError &error) {
        co_return Outcome::failure(kNotRestored + error.message());
    }
    if (restore.sync)
        co_await restore.sync->stopAndAwait();
    const Outcome outcome = replaceWith(restore, *copy);
    copy.reset();
    if (!outcome.succeeded && restore.sync)
        restore.sync->resume();
    co_return outcome;
}

void forgetPullPosition(PreferenceStore &preferences, const QString &profileId)
{
    preferences.remove(profileKey(profileId, kSyncServerTimestampKey));
    clearPullChain(preferences, profileId);
}
