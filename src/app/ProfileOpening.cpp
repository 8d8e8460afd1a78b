#include "ProfileOpening.h"

#include "GuideFlagsMigration.h"
#include "LegacyProfileMigration.h"
#include "ProfileError.h"
#include "ProfileStore.h"

#include "data/AppDatabase.h"
#include "data/ProfileKey.h"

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
    if (list.perfiles.size() != 1)
        return {};
    const ProfileEntry &only = list.perfiles.first();
    if (!store.profileExists(only.id)) {
        // Never an empty database in place of the missing one.
        const QString name = only.nombre.isEmpty() ? only.id : only.nombre;
        return {std::nullopt, QStringLiteral("No se encontró la base de datos del perfil ") + name};
    }
    if (arguments.choose)
        return {};
    return {only.id, std::nullopt};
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
        holder.openProfileDatabase(id);
        migrateGuideFlags();
        ProfileStore::instance().rememberLastProfile(id);
    } catch (...) {
        if (!alreadyOpen)
            holder.close();
        setCurrentProfileId(previousId);
        throw;
    }
}
