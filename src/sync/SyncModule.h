#pragma once

// Registers the record sync with the main shell: the sync service starts when a user logs in
// and stops at logout.
void registerSyncModule();
