/*
 * Maps each stored property of a coupon to its struct member and names the properties to index.
 * The members that initCardTransaction() leaves for the creator are the required ones. The query
 * helpers refer to properties by these same texts, so a rename here has to be made there too.
 */
#include "CardTransactionStorage.h"

#include "data/storage/RequiredField.h"

template<>
const RecordDescription<CardTransaction> &recordDescription<CardTransaction>()
{
    using R = CardTransaction;
    // Built on the first call and kept until the process ends, so the returned reference stays
    // valid. The two lists after the fields are one-property indexes, on the columns that the
    // coupon queries sort and filter by.
    static const RecordDescription<R> description(QStringLiteral("CardTransaction"), {
        field("actualSettlementDate", &R::actualSettlementDate),
        field("authorizationCode", &R::authorizationCode),
        requiredField("cardBrand", &R::cardBrand),
        requiredField("cardType", &R::cardType),
        field("clientId", &R::clientId),
        field("clientName", &R::clientName),
        field("commissionAmount", &R::commissionAmount),
        field("commissionRate", &R::commissionRate),
        requiredField("estimatedSettlementDate", &R::estimatedSettlementDate),
        requiredField("grossAmount", &R::grossAmount),
        field("installments", &R::installments),
        requiredField("netAmount", &R::netAmount),
        field("notes", &R::notes),
        field("saleId", &R::saleId),
        field("status", &R::status),
        field("taxWithholdingAmount", &R::taxWithholdingAmount),
        field("terminalName", &R::terminalName),
        requiredField("transactionDate", &R::transactionDate),
    }, {
        {QStringLiteral("transactionDate")},
        {QStringLiteral("saleId")},
    });
    return description;
}
