/*
 * Registers a builder for the backup tab; the page is made from the screen's state when that
 * builder runs, not at registration.
 */
#include "SyncSettingsTabs.h"

#include "BackupTab.h"

#include "shell/SettingsScreen.h"
#include "shell/SettingsTabRegistry.h"

void registerSyncSettingsTabs()
{
    SettingsTabRegistry &registry = SettingsTabRegistry::instance();
    registry.setBuilder(SettingsTabKey::backup,
                        [](SettingsForm &, bool wide, QPointer<SettingsScreen> screen) {
                            return buildBackupTab(screen->state(), wide);
                        });
}
