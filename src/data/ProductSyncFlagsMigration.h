#pragma once

class Database;
class PreferenceStore;

// Once per profile: gives every live product both channel flags (web store and
// WooCommerce) and makes the web store republish the catalogue. Never fails: an error
// leaves the flag unset so the migration runs again at the next start.
void migrateProductSyncFlags(Database &db, PreferenceStore &preferences);
