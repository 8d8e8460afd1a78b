#include "AppDatabase.h"

#include "CollectionRegistry.h"
#include "KnownFolders.h"
#include "PreferenceStore.h"
#include "ProductSyncFlagsMigration.h"
#include "ProfileDatabaseFile.h"
#include "ProfileDatabaseOpens.h"

#include <QDir>

AppDatabase::AppDatabase() = default;
AppDatabase::~AppDatabase() = default;

AppDatabase &AppDatabase::instance()
{
    static AppDatabase holder;
    return holder;
}

void AppDatabase::openProfileDatabase(const QString &profileId)
{
    if (m_opened)
        return;
    if (!isSafeProfileId(profileId))
        throw DatabaseError(QStringLiteral("El identificador de perfil «%1» no es válido.").arg(profileId));
    const QString documents = KnownFolders::instance().documents();
    if (documents.isEmpty() || !QDir().mkpath(documents))
        throw DatabaseError(QStringLiteral("No se encontró la carpeta Documentos del usuario."));

    std::unique_ptr<Database> db;
    try {
        db = Database::open(QDir(documents).filePath(profileDatabaseFileName(profileId)),
                            OpenCheck::Integrity);
    } catch (const DamagedDatabase &damage) {
        throw DamagedDatabase(QStringLiteral("La base de datos del perfil está dañada o no es "
                                             "válida: ") + damage.cause(),
                              damage.cause());
    }
    ensureRegisteredCollections(*db);
    m_database = std::move(db);
    m_profileId = profileId;
    m_opened = true;
    recordDatabaseOpen(PreferenceStore::instance(), profileId);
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
    return m_opened ? m_database->openWarnings() : QStringList();
}

void AppDatabase::close()
{
    if (!m_opened)
        return;
    m_database->close();
    m_closed.push_back(std::move(m_database));
    m_opened = false;
}

void openProfileDatabase(const QString &profileId)
{
    AppDatabase::instance().openProfileDatabase(profileId);
}

Database &appDatabase()
{
    return AppDatabase::instance().database();
}
