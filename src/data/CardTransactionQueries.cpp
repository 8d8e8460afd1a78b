/*
 * Opens the coupon collection and narrows or orders queries over it. Each helper takes a query by
 * value, adds one condition or order and returns it, so the result of one can be passed to the
 * next.
 */
#include "CardTransactionQueries.h"

Collection<CardTransaction> cardTransactionCollection(Database &db)
{
    return Collection<CardTransaction>(db);
}

Query<CardTransaction> sortCardTransactionsByDateDesc(Query<CardTransaction> query)
{
    query.orderBy(QStringLiteral("transactionDate"), SortDirection::Descending);
    return query;
}

Query<CardTransaction> filterCardTransactionsAfter(Query<CardTransaction> query, DateTime time)
{
    // The final false keeps the bound out: a coupon stamped exactly at time does not match.
    query.where(QueryCondition::greater(QStringLiteral("transactionDate"), time, false));
    return query;
}

Query<CardTransaction> filterCardTransactionsBySale(Query<CardTransaction> query, qint64 saleId)
{
    query.where(QueryCondition::equal(QStringLiteral("saleId"), saleId));
    return query;
}
