#pragma once

// Gives the settings screen's tab "Respaldo" its page; called once at start-up.
void registerSyncSettingsTabs();
