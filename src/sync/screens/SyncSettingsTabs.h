#pragma once

// Give the settings screen's tab "Sincronización" (over the process's sync service) and the
// tab "Respaldo" their pages.
void registerSyncSettingsTab();
void registerBackupSettingsTab();
// Both; called once at start-up.
void registerSyncSettingsTabs();
