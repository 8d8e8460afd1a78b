#include "LegacyProfileMigration.h"

#include "ProfileStore.h"

#include "data/storage/DateTime.h"
#include "data/PreferenceStore.h"
#include "data/ProfileKey.h"

#include <QDir>
#include <QFile>

namespace {

const QString kLegacyProfileId = QStringLiteral("cliente_actual");

// Restores the current profile id when the copy ends, also when it fails.
class ProfileIdOverride
{
public:
    explicit ProfileIdOverride(const QString &id) : m_saved(currentProfileId()) { setCurrentProfileId(id); }
    ~ProfileIdOverride() { setCurrentProfileId(m_saved); }

private:
    QString m_saved;
};

// Moves a database file together with its write-ahead files, so no committed change is
// lost; when any move fails, the ones done are undone.
void moveDatabaseFile(const QString &from, const QString &to)
{
    QStringList moved;
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (suffix.isEmpty() || QFile::exists(from + suffix)) {
            if (!QFile::rename(from + suffix, to + suffix)) {
                for (const QString &done : std::as_const(moved))
                    QFile::rename(to + done, from + done);
                throw ProfileError(QStringLiteral("No se pudo adoptar la base de datos anterior."));
            }
            moved << suffix;
        }
    }
}

// The profiles of the "pos_<id>.sqlite" files. A file whose id is not a safe one (as
// "pos_Tienda.sqlite") first moves, with its write-ahead files, to the database file of an id
// made from it by the slug rule, and keeps its text as the name; a file that cannot move is
// left out, so no listed profile fails to open.
QList<ProfileEntry> profilesFromDatabaseFiles(const ProfileStore &store)
{
    static const QString prefix = QStringLiteral("pos_");
    static const QString suffix = QStringLiteral(".sqlite");
    const QDir documents(store.documentsFolder());
    ProfileList found;
    const QStringList names =
        documents.entryList({prefix + QLatin1Char('*') + suffix}, QDir::Files | QDir::CaseSensitive, QDir::Name);
    for (const QString &name : names) {
        const QString fileId = name.mid(prefix.size(), name.size() - prefix.size() - suffix.size());
        if (fileId.isEmpty())
            continue;
        QString id = fileId;
        if (!isSafeProfileId(id)) {
            id = store.uniqueProfileId(fileId, found);
            try {
                moveDatabaseFile(documents.filePath(name), store.profileDatabasePath(id));
            } catch (const ProfileError &) {
                continue;
            }
        }
        found.perfiles.append({id, QString(fileId).replace(QLatin1Char('_'), QLatin1Char(' ')), DateTime::now()});
    }
    return found.perfiles;
}

} // namespace

void copyPreferencesToProfile()
{
    ProfileIdOverride override(kLegacyProfileId);
    PreferenceStore &preferences = PreferenceStore::instance();
    const QString prefix = kLegacyProfileId + QLatin1Char(':');
    for (const QString &key : preferences.keys()) {
        if (!key.startsWith(prefix))
            preferences.copy(key, profileKey(key));
    }
}

void migrateLegacyProfiles(const ProfileStore &store)
{
    if (!store.loadProfileList().perfiles.isEmpty())
        return;
    const QList<ProfileEntry> adopted = profilesFromDatabaseFiles(store);
    if (!adopted.isEmpty()) {
        store.saveProfileList({std::nullopt, adopted});
        return;
    }
    const QString legacyFile = QDir(store.documentsFolder()).filePath(QStringLiteral("default.sqlite"));
    if (!QFile::exists(legacyFile))
        return;
    const QString target = store.profileDatabasePath(kLegacyProfileId);
    if (!QFile::exists(target))
        moveDatabaseFile(legacyFile, target);
    copyPreferencesToProfile();
    store.saveProfileList({std::nullopt, {{kLegacyProfileId, QStringLiteral("Cliente actual"), DateTime::now()}}});
}
