/*
 * Maps Voucher to its table and indexes the properties its filters look up. The required fields
 * are the ones that initVoucher() leaves for the creator to fill.
 */
#include "VoucherStorage.h"

#include "data/storage/RequiredField.h"

template<>
const RecordDescription<Voucher> &recordDescription<Voucher>()
{
    using R = Voucher;
    // The unique index on code lets consumption take just the first match. The one on syncId still
    // admits many vouchers without a syncId, because empty text counts as absent and SQLite treats
    // nulls as distinct.
    static const RecordDescription<R> description(QStringLiteral("Voucher"), {
        requiredField("amount", &R::amount),
        field("clientId", &R::clientId),
        field("clientName", &R::clientName),
        requiredField("code", &R::code),
        requiredField("expiryDate", &R::expiryDate),
        field("isDeleted", &R::isDeleted),
        field("isSynced", &R::isSynced),
        field("isUsed", &R::isUsed),
        requiredField("issueDate", &R::issueDate),
        field("lastUpdated", &R::lastUpdated),
        requiredField("remainingAmount", &R::remainingAmount),
        field("saleIdOrigin", &R::saleIdOrigin),
        field("syncId", &R::syncId, FieldOption::EmptyTextIsAbsent),
        field("usedDate", &R::usedDate),
    }, {
        {QStringLiteral("code"), true},
        {QStringLiteral("syncId"), true},
        {QStringLiteral("isSynced")},
        {QStringLiteral("isDeleted")},
        {QStringLiteral("saleIdOrigin")},
    });
    return description;
}
