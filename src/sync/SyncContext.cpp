#include "SyncContext.h"

#include "MachineIdentifier.h"

#include "app/InstallationSettings.h"
#include "data/AppDatabase.h"
#include "data/PreferenceStore.h"
#include "data/ProfileKey.h"

SyncContext SyncContext::forProcess()
{
    SyncContext context;
    context.database = &appDatabase();
    context.profileId = currentProfileId();
    context.preferences = &PreferenceStore::instance();
    context.machineIdentifier = [] { return ::machineIdentifier(); };
    context.cloudSettings = [] {
        const InstallationSettings &installation = InstallationSettings::instance();
        return CloudAccountSettings{installation.cloudServerUrl, installation.cloudAccountKey,
                                    installation.cloudApiBaseUrl,
                                    installation.cloudServerPlaceholderHost};
    };
    return context;
}
