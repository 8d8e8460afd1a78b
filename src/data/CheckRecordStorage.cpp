/*
 * Maps the stored properties of a cheque to its members and indexes the two that the queries sort
 * by payment date and look up by sale.
 */
#include "CheckRecordStorage.h"

template<>
const RecordDescription<CheckRecord> &recordDescription<CheckRecord>()
{
    using R = CheckRecord;
    // checkType and status pass through the FieldCodec specialisations of the header, which must
    // be visible here. They are stored as indexes, so a TransferredToSupplier cheque holds 3 in
    // status.
    static const RecordDescription<R> description(QStringLiteral("CheckRecord"), {
        field("amount", &R::amount),
        field("bank", &R::bank),
        field("checkNumber", &R::checkNumber),
        field("checkType", &R::checkType),
        field("clientId", &R::clientId),
        field("clientName", &R::clientName),
        field("issueDate", &R::issueDate),
        field("issuerCuit", &R::issuerCuit),
        field("issuerName", &R::issuerName),
        field("netAmount", &R::netAmount),
        field("notes", &R::notes),
        field("paymentDate", &R::paymentDate),
        field("recipientSupplierName", &R::recipientSupplierName),
        field("rejectionReason", &R::rejectionReason),
        field("saleId", &R::saleId),
        field("status", &R::status),
        field("statusUpdatedAt", &R::statusUpdatedAt),
        field("supplierId", &R::supplierId),
        field("taxAmount", &R::taxAmount),
        field("taxRate", &R::taxRate),
    }, {
        {QStringLiteral("paymentDate")},
        {QStringLiteral("saleId")},
    });
    return description;
}
