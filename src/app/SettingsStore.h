#pragma once

#include "data/BusinessProfile.h"

class Database;

// Reads and writes the settings record (BusinessProfile with id 1). Keeps no cache; database
// failures reach the caller. Writers invalidate BusinessProfileState after saving.
class SettingsStore
{
public:
    explicit SettingsStore(Database &db) : m_db(db) {}

    // The stored record; when there is none, newBusinessProfile() with "¡Gracias por su compra!"
    // as its receipt footer, stored before it returns.
    // Secrets that an older installation kept in the row are moved to SecretStore first.
    BusinessProfile loadOrCreateSettings();
    // Stores the record as id 1, whatever id it had, in one write transaction.
    void saveSettings(BusinessProfile profile);
    // The record's appTheme; "Claro" when there is no record. Does not create one.
    QString storedThemeName() const;

private:
    Database &m_db;
};
