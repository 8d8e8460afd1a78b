/*
 * Describes how an expense is stored: its properties, which of them a store requires, and an index
 * on date, which the date filter and sort use as their property.
 */
#include "OperatingExpenseStorage.h"

#include "data/storage/RequiredField.h"

template<>
const RecordDescription<OperatingExpense> &recordDescription<OperatingExpense>()
{
    using R = OperatingExpense;
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const RecordDescription<R> description(QStringLiteral("OperatingExpense"), {
        requiredField("amount", &R::amount),
        requiredField("category", &R::category),
        requiredField("date", &R::date),
        requiredField("description", &R::description),
        field("notes", &R::notes),
        field("paidFromCashRegister", &R::paidFromCashRegister),
        requiredField("paymentMethod", &R::paymentMethod),
        field("receiptNumber", &R::receiptNumber),
    }, {
        {QStringLiteral("date")},
    });
    return description;
}
