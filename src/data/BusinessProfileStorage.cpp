#include "BusinessProfileStorage.h"

#include "ProfileKey.h"
#include "SecretStore.h"

namespace {

// A secret text property: its column always holds NULL. Storing the record hands the value
// to SecretStore under the profile's key (an absent or empty value removes it); reading the
// record takes it from there.
template<typename R>
FieldDescription<R> secretField(const char *name, std::optional<QString> R::*member, const char *secretKey)
{
    FieldDescription<R> f = field(name, member);
    const QString key = QString::fromLatin1(secretKey);
    f.bind = [member, key](Statement &s, int i, const R &r) {
        const std::optional<QString> &value = r.*member;
        if (value && !value->isEmpty())
            SecretStore::instance().write(profileKey(key), *value);
        else
            SecretStore::instance().remove(profileKey(key));
        s.bindNull(i);
    };
    f.read = [member, key](const Statement &, int, R &r) {
        r.*member = SecretStore::instance().read(profileKey(key));
    };
    return f;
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
        secretField("geminiApiKey", &R::geminiApiKey, "gemini_api_key"),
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
        secretField("wooConsumerKey", &R::wooConsumerKey, "woo_consumer_key"),
        secretField("wooConsumerSecret", &R::wooConsumerSecret, "woo_consumer_secret"),
        field("wooEnableSync", &R::wooEnableSync),
        field("wooStoreUrl", &R::wooStoreUrl),
    }, {});
    return description;
}
