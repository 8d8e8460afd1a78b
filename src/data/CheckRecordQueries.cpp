/*
 * Opens the cheque collection and adds single conditions or orders to queries over it. The sorts
 * go by paymentDate, when a cheque can be cashed, while the time filter goes by issueDate, when it
 * was registered.
 */
#include "CheckRecordQueries.h"

Collection<CheckRecord> checkRecordCollection(Database &db)
{
    return Collection<CheckRecord>(db);
}

Query<CheckRecord> sortChecksByPaymentDateDesc(Query<CheckRecord> query)
{
    query.orderBy(QStringLiteral("paymentDate"), SortDirection::Descending);
    return query;
}

Query<CheckRecord> filterChecksIssuedAfter(Query<CheckRecord> query, DateTime time)
{
    // The final false makes the comparison strict, so a cheque registered exactly at time is left
    // out.
    query.where(QueryCondition::greater(QStringLiteral("issueDate"), time, false));
    return query;
}

Query<CheckRecord> sortChecksByPaymentDate(Query<CheckRecord> query)
{
    // Relies on orderBy's default direction, where the Desc variant names its own.
    query.orderBy(QStringLiteral("paymentDate"));
    return query;
}

Query<CheckRecord> filterChecksBySale(Query<CheckRecord> query, qint64 saleId)
{
    query.where(QueryCondition::equal(QStringLiteral("saleId"), saleId));
    return query;
}
