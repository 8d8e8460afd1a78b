/*
 * Sets only what differs from the member defaults in a new settings record; the rest, such as
 * businessName, stays as declared. The fixed id makes every such record stand for the same row.
 */
#include "BusinessProfile.h"

BusinessProfile initBusinessProfile()
{
    BusinessProfile profile;
    profile.id = kBusinessProfileId;
    profile.alertLowStockOnSale = true;
    profile.allowNegativeStock = true;
    profile.appTheme = QStringLiteral("Claro");
    profile.currencySymbol = QStringLiteral("$");
    profile.defaultPrintFormat = QStringLiteral("ticket");
    profile.defaultVatRate = 21;
    profile.paperWidth = QStringLiteral("80mm");
    profile.printReceiptAfterSale = true;
    profile.receiptShowDiscounts = true;
    profile.receiptShowTaxes = true;
    return profile;
}
