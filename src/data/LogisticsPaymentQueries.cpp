/*
 * Builds the payment collection and adds filters and order to queries on it. Each function changes
 * its own copy of the query and returns it.
 */
#include "LogisticsPaymentQueries.h"

Collection<LogisticsPayment> logisticsPaymentCollection(Database &db)
{
    return Collection<LogisticsPayment>(db);
}

Query<LogisticsPayment> filterLogisticsPaymentsBySyncId(Query<LogisticsPayment> query, const QString &syncId)
{
    return filterBySyncId(std::move(query), syncId);
}

Query<LogisticsPayment> filterLogisticsPaymentsByProvider(Query<LogisticsPayment> query, qint64 providerId)
{
    // The property name must match the text in the LogisticsPayment record description.
    query.where(QueryCondition::equal(QStringLiteral("logisticsProviderId"), providerId));
    return query;
}

Query<LogisticsPayment> sortLogisticsPaymentsByDateDesc(Query<LogisticsPayment> query)
{
    query.orderBy(QStringLiteral("date"), SortDirection::Descending);
    return query;
}
