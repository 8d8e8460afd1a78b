/*
 * Describes how the settings record is stored, with three secret properties taking a way of their
 * own. Their columns are bound as NULL, their values go to SecretStore after the commit, and
 * reading takes them from there. A value still in a column serves as a fallback until
 * moveRowSecretsToSecretStore has moved it. The kSecrets table drives all of these paths, so a
 * column, its member and its key are paired in one place.
 */
#include "BusinessProfileStorage.h"

#include "data/storage/Database.h"
#include "ProfileKey.h"
#include "SecretStore.h"

namespace {

// The secret text properties, their columns and their keys in SecretStore (under the
// profile's prefix).
struct SecretProperty
{
    std::optional<QString> BusinessProfile::*member;
    const char *column;
    const char *key;
};

// The order counts: the record description below picks entries by index, 0 for geminiApiKey and 1
// and 2 for the shop's pair.
const SecretProperty kSecrets[] = {
    {&BusinessProfile::geminiApiKey, "geminiApiKey", "gemini_api_key"},
    {&BusinessProfile::wooConsumerKey, "wooConsumerKey", "woo_consumer_key"},
    {&BusinessProfile::wooConsumerSecret, "wooConsumerSecret", "woo_consumer_secret"},
};

// Worked out at each use rather than kept, because the prefix belongs to the profile.
QString secretKey(const SecretProperty &secret)
{
    return profileKey(QString::fromLatin1(secret.key));
}

// A secret property's column is written as NULL; reading the record takes the value from
// SecretStore. A value that an older installation left in the column is read until
// moveRowSecretsToSecretStore has moved it.
FieldDescription<BusinessProfile> secretField(const SecretProperty &secret)
{
    // Starts as an ordinary text field, so the schema still has the column; only the binding and
    // the reading are replaced.
    FieldDescription<BusinessProfile> f = field(secret.column, secret.member);
    f.bind = [](Statement &s, int i, const BusinessProfile &) { s.bindNull(i); };
    // The reference captured here outlives this call only because the argument is an entry of
    // kSecrets, which has static storage. A temporary SecretProperty would leave it dangling.
    f.read = [&secret](const Statement &s, int column, BusinessProfile &r) {
        std::optional<QString> value = SecretStore::instance().read(secretKey(secret));
        // The column counts only when the store has no value, so a newer key in the store wins
        // over an old one in the row. With neither, the member becomes absent.
        if (!value && !s.isNull(column) && !s.textValue(column).isEmpty())
            value = s.textValue(column);
        r.*secret.member = value;
    };
    return f;
}

// Hands the stored record's secrets to SecretStore once its transaction has committed (an
// absent or empty value removes the stored one), so a rolled-back store changes no secret.
void queueSecretWrites(WriteTxn &txn, const BusinessProfile &record)
{
    for (const SecretProperty &secret : kSecrets) {
        const std::optional<QString> &value = record.*secret.member;
        // Key and value are copied into the callback, which runs after the commit, when the record
        // may be gone. An absent value becomes an empty one, and both end in remove().
        txn.database().afterCommit(txn, [key = secretKey(secret),
                                         value = value.value_or(QString())] {
            try {
                if (value.isEmpty())
                    SecretStore::instance().remove(key);
                else
                    SecretStore::instance().write(key, value);
            } catch (const DatabaseError &error) {
                // The commit already stands at this point, so the message says that the settings
                // were saved and only the key was not.
                throw DatabaseError(QStringLiteral("La configuración se guardó, pero no se pudo "
                                                   "guardar la clave: %1").arg(error.message()));
            }
        });
    }
}

} // namespace

template<>
const RecordDescription<BusinessProfile> &recordDescription<BusinessProfile>()
{
    using R = BusinessProfile;
    // queueSecretWrites is handed over with the fields because the secret columns are bound as
    // NULL: without it a store of the record would drop the secrets.
    static const RecordDescription<R> description(QStringLiteral("BusinessProfile"), {
        field("activityStartDate", &R::activityStartDate),
        field("address", &R::address),
        field("alertLowStockOnSale", &R::alertLowStockOnSale),
        field("allowNegativeStock", &R::allowNegativeStock),
        field("appTheme", &R::appTheme),
        field("builderSyncCatalog", &R::builderSyncCatalog),
        field("builderUrl", &R::builderUrl),
        field("businessName", &R::businessName),
        field("certificatePath", &R::certificatePath),
        field("city", &R::city),
        field("currencySymbol", &R::currencySymbol),
        field("defaultPrintFormat", &R::defaultPrintFormat),
        field("defaultVatRate", &R::defaultVatRate),
        field("email", &R::email),
        field("enableArcaBilling", &R::enableArcaBilling),
        secretField(kSecrets[0]),
        field("grossIncomeNumber", &R::grossIncomeNumber),
        field("isProduction", &R::isProduction),
        field("legalName", &R::legalName),
        field("logoPath", &R::logoPath),
        field("paperWidth", &R::paperWidth),
        field("phone", &R::phone),
        field("pointOfSale", &R::pointOfSale),
        field("printReceiptAfterSale", &R::printReceiptAfterSale),
        field("privateKeyPath", &R::privateKeyPath),
        field("receiptFooter", &R::receiptFooter),
        field("receiptShowDiscounts", &R::receiptShowDiscounts),
        field("receiptShowTaxes", &R::receiptShowTaxes),
        field("returnPolicyNotes", &R::returnPolicyNotes),
        field("taxId", &R::taxId),
        field("vatCondition", &R::vatCondition),
        secretField(kSecrets[1]),
        secretField(kSecrets[2]),
        field("wooEnableSync", &R::wooEnableSync),
        field("wooStoreUrl", &R::wooStoreUrl),
    }, {}, &queueSecretWrites);
    return description;
}

// Works in two steps: each filled column is first copied to SecretStore, then the copied ones are
// cleared in one write. A stop between the two leaves the secret in both places, and another run
// finds the key in the store and just clears the column. Once the columns are NULL, a run ends
// without a write transaction.
void moveRowSecretsToSecretStore(Database &db)
{
    const QString table = TableSchema::quoted(recordDescription<BusinessProfile>().schema().table());
    QStringList moved;
    {
        // Column names are collected in the order of kSecrets, so index i below means the same
        // secret in the table, the list and the result row. The inner block also releases the
        // SELECT before the write starts.
        QStringList columns;
        for (const SecretProperty &secret : kSecrets)
            columns << TableSchema::quoted(QString::fromLatin1(secret.column));
        StatementHandle select = db.statement(QStringLiteral("SELECT %1 FROM %2 WHERE \"id\" = ?")
                                                  .arg(columns.join(QStringLiteral(", ")), table));
        select->bindInt(1, kBusinessProfileId);
        // No settings record yet, so nothing to move.
        if (!select->step())
            return;
        for (int i = 0; i < int(std::size(kSecrets)); ++i) {
            if (select->isNull(i))
                continue;
            const QString value = select->textValue(i);
            try {
                // A key already in the store is the newer one and stays.
                SecretStore &store = SecretStore::instance();
                // An empty text is not written to the store, but its column is still cleared
                // below.
                if (!value.isEmpty() && !store.read(secretKey(kSecrets[i])))
                    store.write(secretKey(kSecrets[i]), value);
                // Reached only if the store raised no error. One secret that fails does not hold
                // back the others.
                moved << columns[i];
            } catch (const DatabaseError &) {
                // The column keeps the secret (and reads it) until the store can take it.
            }
        }
    }
    if (moved.isEmpty())
        return;
    db.write([&](WriteTxn &) {
        // The separator closes one assignment and opens the next: columns a and b give SET a =
        // NULL, b = NULL. An empty list would make invalid SQL, hence the return above.
        StatementHandle clear = db.statement(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE \"id\" = ?")
                                                 .arg(table, moved.join(QStringLiteral(" = NULL, "))));
        clear->bindInt(1, kBusinessProfileId);
        clear->step();
    });
}
