/*
 * Describes how a SupplierPayment is stored: its record name, the properties tied to its members,
 * and its indexes.
 */
#include "SupplierPaymentStorage.h"

template<>
const RecordDescription<SupplierPayment> &recordDescription<SupplierPayment>()
{
    using R = SupplierPayment;
    // Built once, on the first call, and shared afterwards. An empty paymentId counts as absent,
    // not as a value of its own.
    static const RecordDescription<R> description(
        QStringLiteral("SupplierPayment"),
        {
            field("amount", &R::amount),
            field("date", &R::date),
            field("note", &R::note),
            field("paymentId", &R::paymentId, FieldOption::EmptyTextIsAbsent),
            field("paymentMethod", &R::paymentMethod),
            field("supplierId", &R::supplierId),
        },
        {
            {QStringLiteral("date")},
            {QStringLiteral("paymentId"), true},
        });
    return description;
}
