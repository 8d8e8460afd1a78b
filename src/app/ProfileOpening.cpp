#include "ProfileOpening.h"

#include "GuideFlagsMigration.h"
#include "LegacyProfileMigration.h"
#include "ProfileStore.h"

#include "data/AppDatabase.h"
#include "data/ProfileKey.h"

std::optional<QString> chooseStartupProfile(const StartupArguments &arguments, const ProfileStore &store)
{
    try {
        migrateLegacyProfiles(store);
    } catch (const std::exception &) {
        // The picker still lets the user create or choose a profile.
        return std::nullopt;
    }
    if (store.profileExists(arguments.requestedProfileId))
        return arguments.requestedProfileId;
    if (arguments.choose)
        return std::nullopt;
    const ProfileList list = store.loadProfileList();
    if (list.perfiles.size() == 1 && store.profileExists(list.perfiles.first().id))
        return list.perfiles.first().id;
    return std::nullopt;
}

void openProfile(const QString &id)
{
    ProfileStore::instance().rememberLastProfile(id);
    setCurrentProfileId(id);
    openProfileDatabase(id);
    migrateGuideFlags();
}
