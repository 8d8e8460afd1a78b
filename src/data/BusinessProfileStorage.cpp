#include "BusinessProfileStorage.h"

#include "data/storage/Database.h"
#include "ProfileKey.h"
#include "SecretStore.h"

namespace {

// The secret text properties and their keys in SecretStore (under the profile's prefix).
struct SecretProperty
{
    std::optional<QString> BusinessProfile::*member;
    const char *key;
};

const SecretProperty kSecrets[] = {
    {&BusinessProfile::geminiApiKey, "gemini_api_key"},
    {&BusinessProfile::wooConsumerKey, "woo_consumer_key"},
    {&BusinessProfile::wooConsumerSecret, "woo_consumer_secret"},
};

// A secret property's column always holds NULL; reading the record takes the value from
// SecretStore.
FieldDescription<BusinessProfile> secretField(const char *name, const SecretProperty &secret)
{
    FieldDescription<BusinessProfile> f = field(name, secret.member);
    f.bind = [](Statement &s, int i, const BusinessProfile &) { s.bindNull(i); };
    f.read = [member = secret.member, key = QString::fromLatin1(secret.key)](
                 const Statement &, int, BusinessProfile &r) {
        r.*member = SecretStore::instance().read(profileKey(key));
    };
    return f;
}

// Hands the stored record's secrets to SecretStore once its transaction has committed (an
// absent or empty value removes the stored one), so a rolled-back store changes no secret.
void queueSecretWrites(WriteTxn &txn, const BusinessProfile &record)
{
    for (const SecretProperty &secret : kSecrets) {
        const std::optional<QString> &value = record.*secret.member;
        txn.database().afterCommit(txn, [key = profileKey(QString::fromLatin1(secret.key)),
                                         value = value.value_or(QString())] {
            try {
                if (value.isEmpty())
                    SecretStore::instance().remove(key);
                else
                    SecretStore::instance().write(key, value);
            } catch (const DatabaseError &error) {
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
        secretField("geminiApiKey", kSecrets[0]),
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
        secretField("wooConsumerKey", kSecrets[1]),
        secretField("wooConsumerSecret", kSecrets[2]),
        field("wooEnableSync", &R::wooEnableSync),
        field("wooStoreUrl", &R::wooStoreUrl),
    }, {}, &queueSecretWrites);
    return description;
}
