#include "ProfileOpening.h"

#include "GuideFlagsMigration.h"
#include "LegacyProfileMigration.h"
#include "ProfileError.h"
#include "ProfileStore.h"

#include "data/AppDatabase.h"
#include "data/ProfileKey.h"

namespace {

// One line for each listed profile whose database file is missing; nothing when none is.
std::optional<QString> missingDatabasesNotice(const ProfileList &list, ProfileStore &store)
{
    QStringList lines;
    for (const ProfileEntry &entry : list.perfiles) {
        if (!store.profileExists(entry.id)) {
            lines << QStringLiteral("No se encontró la base de datos del perfil ")
                         + (entry.nombre.isEmpty() ? entry.id : entry.nombre);
        }
    }
    if (lines.isEmpty())
        return std::nullopt;
    return lines.join(QLatin1Char('\n'));
}

// When the profile was listed, to tell a creation cut short from a damaged file.
std::optional<DateTime> listedAt(const QString &id)
{
    for (const ProfileEntry &entry : ProfileStore::instance().loadProfileList().perfiles) {
        if (entry.id == id)
            return entry.creado;
    }
    return std::nullopt;
}

} // namespace

StartupChoice chooseStartupProfile(const StartupArguments &arguments, ProfileStore &store)
{
    try {
        migrateLegacyProfiles(store);
    } catch (const std::exception &) {
        // The picker still lets the user create or choose a profile.
        return {std::nullopt, store.takeDamagedListNotice()};
    }
    // A list rebuilt from the database files is shown with the notice before anything opens.
    if (std::optional<QString> notice = store.takeDamagedListNotice())
        return {std::nullopt, notice};
    if (store.profileExists(arguments.requestedProfileId))
        return {arguments.requestedProfileId, std::nullopt};
    const ProfileList list = store.loadProfileList();
    // Never an empty database in place of a missing one, and never a missing one unsaid.
    if (std::optional<QString> notice = missingDatabasesNotice(list, store))
        return {std::nullopt, notice};
    if (list.perfiles.size() != 1 || arguments.choose)
        return {};
    return {list.perfiles.first().id, std::nullopt};
}

void openProfile(const QString &id)
{
    AppDatabase &holder = AppDatabase::instance();
    const bool alreadyOpen = holder.isOpened();
    // One database per process: another profile's keys must never run on it.
    if (alreadyOpen && holder.profileId() != id) {
        throw ProfileError(
            QStringLiteral("Ya hay otro perfil abierto; reiniciá el programa para abrir este."));
    }
    const QString previousId = currentProfileId();
    setCurrentProfileId(id);
    try {
        holder.openProfileDatabase(id, listedAt(id));
        migrateGuideFlags();
        ProfileStore::instance().rememberLastProfile(id);
    } catch (...) {
        if (!alreadyOpen)
            holder.close();
        setCurrentProfileId(previousId);
        throw;
    }
}
