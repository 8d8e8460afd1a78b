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
