/*
 * Reads the live products, corrects copies of those lacking a channel flag, and stores them in one
 * write before touching the preferences. The flag that ends the migration is set last, so an
 * exception from any earlier step leaves it unset.
 */
#include "ProductSyncFlagsMigration.h"

#include "PreferenceStore.h"
#include "ProductQueries.h"
#include "ProfileKey.h"

void migrateProductSyncFlags(Database &db, PreferenceStore &preferences)
{
    try {
        const QString flagKey = profileKey(QStringLiteral("migrated_product_sync_flags_v2"));
        if (preferences.boolValue(flagKey).value_or(false))
            return;

        const QList<Product> live = filterNotDeleted(productCollection(db).query()).all();
        if (!live.isEmpty()) {
            // One timestamp serves the whole batch, so all the products changed here share the
            // same lastUpdated.
            const DateTime now = DateTime::now();
            QList<Product> changed;
            for (Product product : live) {
                if (product.syncWithNativeStore && product.syncWithWooCommerce)
                    continue;
                product.syncWithNativeStore = true;
                product.syncWithWooCommerce = true;
                product.lastUpdated = now;
                changed.append(product);
            }
            if (!changed.isEmpty()) {
                db.write([&](WriteTxn &txn) { productCollection(db).putAll(txn, changed); });
                preferences.remove(profileKey(QStringLiteral("site_sync_catalog_state")));
            }
        }
        // Also reached when no product needed a change, so an empty catalogue is not examined
        // again.
        preferences.setBool(flagKey, true);
    } catch (const std::exception &) {
        // Left for the next start-up: the flag stays unset.
    }
}
