/*
 * Keeps one open profile database per process and brackets its use with a recorded open and a
 * recorded close. An open goes from the id check through the file's creation or repair to the
 * registered collections, and only then fills the members. m_opened is the switch that the other
 * methods test before they touch m_database. The end of a session checkpoints the file and records
 * the close, which lets the next open settle for the lighter check.
 */
#include "AppDatabase.h"

#include "CollectionRegistry.h"
#include "IdleCheckpoint.h"
#include "KnownFolders.h"
#include "PreferenceStore.h"
#include "ProductSyncFlagsMigration.h"
#include "ProfileDatabaseFile.h"
#include "ProfileDatabaseOpens.h"

#include "data/storage/NewDatabaseFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// An empty file that a creation cut short left before SQLite wrote its first page: no -wal
// beside it, never opened here, and not older than its profile's entry.
bool isCutCreation(const QString &path, const QString &profileId,
                   const std::optional<DateTime> &listedAt)
{
    const QFileInfo info(path);
    // Without listedAt no file qualifies. The second taken off allows for coarser file times: with
    // an entry at 10:00:05.4, a file dated 10:00:05.0 passes and one dated 10:00:04.0 does not.
    return listedAt && info.isFile() && info.size() == 0
           && !QFileInfo::exists(path + QStringLiteral("-wal"))
           && !lastDatabaseOpen(PreferenceStore::instance(), profileId)
           && info.lastModified() >= listedAt->toLocalQDateTime().addSecs(-1);
}

} // namespace

AppDatabase::AppDatabase() = default;
AppDatabase::~AppDatabase() = default;

AppDatabase &AppDatabase::instance()
{
    static AppDatabase holder;
    return holder;
}

void AppDatabase::openProfileDatabase(const QString &profileId,
                                      const std::optional<DateTime> &listedAt)
{
    if (m_opened)
        return;
    // Checked before the id becomes part of a file name.
    if (!isSafeProfileId(profileId))
        throw DatabaseError(QStringLiteral("El identificador de perfil «%1» no es válido.").arg(profileId));
    const QString documents = KnownFolders::instance().documents();
    if (documents.isEmpty() || !QDir().mkpath(documents))
        throw DatabaseError(QStringLiteral("No se encontró la carpeta Documentos del usuario."));

    const QString path = QDir(documents).filePath(profileDatabaseFileName(profileId));
    QStringList warnings;
    if (isCutCreation(path, profileId, listedAt)) {
        if (!QFile::remove(path))
            throw DatabaseError(QStringLiteral("No se pudo quitar el archivo vacío %1.").arg(path));
        warnings << QStringLiteral("La base de datos del perfil había quedado vacía porque su "
                                   "creación se interrumpió; se creó de nuevo.");
    }
    // A local until the collections are in place, so an error up to there destroys it and leaves
    // the members as they were.
    std::unique_ptr<Database> db;
    bool fullCheck = false;
    try {
        if (!QFileInfo::exists(path))
            createDatabaseFile(path, ensureRegisteredCollections);
        // Reading the whole file takes a big shop's database most of a second.
        fullCheck = needsFullCheck(PreferenceStore::instance(), profileId);
        // The answer is taken before recordDatabaseOpen below adds this open to the same
        // preferences, and is passed on to it.
        db = Database::open(path, fullCheck ? OpenCheck::Integrity : OpenCheck::Header);
    } catch (const DamagedDatabase &damage) {
        // Thrown again with the Spanish introduction for the user; cause() stays the bare reason.
        throw DamagedDatabase(QStringLiteral("La base de datos del perfil está dañada o no es "
                                             "válida: ") + damage.cause(),
                              damage.cause());
    }
    // Run on an existing file as well, which may lack a collection registered since it was
    // created.
    ensureRegisteredCollections(*db);
    // From here the holder counts as opened, and database() answers.
    m_database = std::move(db);
    m_profileId = profileId;
    m_warnings = warnings;
    m_opened = true;
    recordDatabaseOpen(PreferenceStore::instance(), profileId, fullCheck);
    m_idleCheckpoint = std::make_unique<IdleCheckpoint>(*m_database);
    migrateProductSyncFlags(*m_database, PreferenceStore::instance());
}

Database &AppDatabase::database() const
{
    if (!m_opened)
        throw DatabaseError(QStringLiteral("La base de datos del perfil todavía no está abierta."));
    return *m_database;
}

QStringList AppDatabase::openWarnings() const
{
    return m_opened ? m_warnings + m_database->openWarnings() : QStringList();
}

// Needs an m_database, so both callers test m_opened first. The close is recorded only after the
// checkpoint: if that throws, the record is skipped.
void AppDatabase::endOfSession()
{
    // Whoever closed the database itself (a restore) has written everything back.
    try {
        if (m_database->isOpen())
            checkpointAndTruncate(*m_database);
        recordDatabaseClose(PreferenceStore::instance(), m_profileId);
    } catch (const DatabaseError &error) {
        // The next open then reads the whole file, as after a kill.
        qWarning("The end of the session of %s was not recorded: %s",
                 qPrintable(m_database->path()), qPrintable(error.message()));
    }
}

// m_opened stays true, so a later close() goes through the same end again.
void AppDatabase::endSession()
{
    if (m_opened)
        endOfSession();
}

void AppDatabase::close()
{
    if (!m_opened)
        return;
    endOfSession();
    m_database->close();
    // The idle checkpoint was built on this Database, so it goes before the holder gives the
    // pointer away.
    m_idleCheckpoint.reset();
    m_closed.push_back(std::move(m_database));
    // The move has left m_database null; this flag keeps database() and openWarnings() from
    // following it.
    m_opened = false;
}

void openProfileDatabase(const QString &profileId, const std::optional<DateTime> &listedAt)
{
    AppDatabase::instance().openProfileDatabase(profileId, listedAt);
}

Database &appDatabase()
{
    return AppDatabase::instance().database();
}
