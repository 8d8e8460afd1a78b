/*
 * Keeps the settings as one record under kBusinessProfileId and goes to the database at each call.
 * Loading may also write, because it stores a first record when none exists; reading the theme
 * name only reads.
 */
#include "SettingsStore.h"

#include "NewBusiness.h"

#include "data/BusinessProfileQueries.h"

BusinessProfile SettingsStore::loadOrCreateSettings()
{
    moveRowSecretsToSecretStore(m_db);
    const Collection<BusinessProfile> settings = businessProfileCollection(m_db);
    if (std::optional<BusinessProfile> stored = settings.get(kBusinessProfileId))
        return *stored;
    BusinessProfile profile = newBusinessProfile();
    profile.receiptFooter = QStringLiteral("¡Gracias por su compra!");
    m_db.write([&](WriteTxn &txn) { settings.put(txn, profile); });
    return profile;
}

void SettingsStore::saveSettings(BusinessProfile profile)
{
    // The reads look up this id alone, so a record put under another one would not be found.
    profile.id = kBusinessProfileId;
    m_db.write([&](WriteTxn &txn) { businessProfileCollection(m_db).put(txn, profile); });
}

QString SettingsStore::storedThemeName() const
{
    const std::optional<BusinessProfile> record = businessProfileCollection(m_db).get(kBusinessProfileId);
    return record ? record->appTheme : QStringLiteral("Claro");
}
