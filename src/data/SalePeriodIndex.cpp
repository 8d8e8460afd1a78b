#include "SalePeriodIndex.h"

#include "data/storage/Database.h"

void ensureSalePeriodIndex(Database &db)
{
    db.exec(QStringLiteral(
        "CREATE INDEX IF NOT EXISTS SalePeriodColumns ON \"Sale\" (\"date\", id, isDeleted, sellerId, total, "
        "netAmount, vatAmount, exemptAmount, isFiscal, invoiceLetter, paymentMethod, clientId, clientName, "
        "marketplaceCommission, shippingCost, pointOfSale, invoiceNumber, cae, caeVoidDate, clientDocument, "
        "clientVatCondition)"));
}
