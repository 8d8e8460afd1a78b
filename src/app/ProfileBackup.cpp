/*
 * Names, writes and tidies up backup copies of profile databases. backupProfileDatabase() finds
 * the source through ProfileStore, gets a dated target from backupPathForProfile() and lets the
 * database engine copy. Leftover partial files are swept whether or not the copy succeeds.
 */
#include "ProfileBackup.h"

#include "app/ProfileError.h"
#include "app/ProfileStore.h"
#include "app/UnfinishedRestore.h"

#include "data/Clock.h"
#include "data/storage/Database.h"
#include "data/KnownFolders.h"
#include "data/ProfileDatabaseFile.h"
#include "data/storage/PartialFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

QString backupFolder()
{
    return QDir(KnownFolders::instance().documents()).filePath(QStringLiteral("Vendrix_Backups"));
}

QString backupPathForProfile(const QString &id)
{
    if (!isSafeProfileId(id))
        throw ProfileError(QStringLiteral("El perfil no tiene un identificador válido."));
    const QString folder = backupFolder();
    if (!QDir().mkpath(folder))
        throw ProfileError(QStringLiteral("No se pudo crear la carpeta %1.").arg(folder));
    const QDateTime at = Clock::instance().now().toLocalQDateTime();
    // The stamp goes down to seconds, so two calls for one id within the same second give the same
    // path.
    const QString stamp = QStringLiteral("%1-%2_%3")
                              .arg(at.date().year())
                              .arg(at.toString(QStringLiteral("MM-dd")), at.toString(QStringLiteral("HH-mm-ss")));
    return QDir(folder).filePath(id + QLatin1Char('_') + stamp + QStringLiteral(".sqlite"));
}

void removeStaleDatabaseCopies(const QString &folder)
{
    // Without a Documents folder, backupFolder() would be relative to the working directory, so
    // nothing is swept, not even a given folder.
    const QString documents = KnownFolders::instance().documents();
    if (documents.isEmpty())
        return;
    QStringList folders{documents, backupFolder()};
    if (!folder.isEmpty() && !folders.contains(QDir::cleanPath(folder)))
        folders << folder;
    for (const QString &each : std::as_const(folders))
        removeStalePartialFiles(each, isRestoreTrace);
}

QString backupProfileDatabase(const QString &id)
{
    const QString source = ProfileStore::instance().profileDatabasePath(id);
    // An empty path means the store refused the id.
    if (source.isEmpty() || !QFileInfo(source).isFile())
        throw ProfileError(QStringLiteral("No se encontró la base del perfil."));
    const QString target = backupPathForProfile(id);
    // Set up before the copy so that it also runs when copyTo() throws.
    const auto cleanUp = qScopeGuard([] { removeStaleDatabaseCopies(); });
    // Another running copy of the program may have this database open in WAL mode, so the
    // copy goes through the engine rather than copying the file's bytes.
    Database::open(source)->copyTo(target);
    return target;
}
