/*
 * Registers builder functions under the sync and backup keys of the settings tab registry; a page
 * is made when its builder is called, and just the backup builder uses the width flag and the
 * screen's state.
 */
#include "SyncSettingsTabs.h"

#include "BackupTab.h"
#include "SyncTab.h"

#include "shell/SettingsScreen.h"
#include "shell/SettingsTabRegistry.h"

void registerSyncSettingsTab()
{
    SettingsTabRegistry::instance().setBuilder(
        SettingsTabKey::sync,
        [](SettingsForm &, bool, QPointer<SettingsScreen>) { return buildSyncTab(); });
}

void registerBackupSettingsTab()
{
    SettingsTabRegistry::instance().setBuilder(
        SettingsTabKey::backup, [](SettingsForm &, bool wide, QPointer<SettingsScreen> screen) {
            return buildBackupTab(screen->state(), wide);
        });
}

void registerSyncSettingsTabs()
{
    registerSyncSettingsTab();
    registerBackupSettingsTab();
}
