#pragma once

#include "data/storage/DateTime.h"
#include "RecordConventions.h"

#include <QString>

#include <optional>

// The settings record of a business profile: always the single record with id 1.
inline constexpr qint64 kBusinessProfileId = 1;

// Identity, fiscal data, receipt and printing options, theme, AI and shop settings. The
// secret fields (geminiApiKey, wooConsumerKey, wooConsumerSecret) are kept in SecretStore,
// never in the database: storing the record hands them to it once its transaction commits,
// reading fills them from it.
// Member defaults are the values a stored record reads back when a property is missing;
// initBusinessProfile() gives the values of a new record.
struct BusinessProfile
{
    qint64 id = kAutoId;
    std::optional<DateTime> activityStartDate;
    std::optional<QString> address;
    bool alertLowStockOnSale = false;
    bool allowNegativeStock = false;
    QString appTheme;
    bool builderSyncCatalog = false;
    std::optional<QString> builderUrl;
    QString businessName;
    std::optional<QString> certificatePath;
    std::optional<QString> city;
    std::optional<QString> currencySymbol;
    QString defaultPrintFormat;
    double defaultVatRate = kAbsentReal;
    std::optional<QString> email;
    bool enableArcaBilling = false;
    std::optional<QString> geminiApiKey; // secret: one key or several, one per line
    std::optional<QString> grossIncomeNumber;
    bool isProduction = false;
    std::optional<QString> legalName;
    std::optional<QString> logoPath;
    QString paperWidth;
    std::optional<QString> phone;
    std::optional<qint64> pointOfSale; // readers take 1 when absent
    bool printReceiptAfterSale = false;
    std::optional<QString> privateKeyPath;
    std::optional<QString> receiptFooter;
    bool receiptShowDiscounts = false;
    bool receiptShowTaxes = false;
    std::optional<QString> returnPolicyNotes;
    std::optional<QString> taxId;
    std::optional<QString> vatCondition;
    std::optional<QString> wooConsumerKey;    // secret
    std::optional<QString> wooConsumerSecret; // secret
    bool wooEnableSync = false;
    std::optional<QString> wooStoreUrl;
};

// A new settings record: id 1, the stock, receipt and printing switches on, "Claro", "$",
// "ticket", "80mm" and VAT 21. The creator sets businessName before the first store.
BusinessProfile initBusinessProfile();
