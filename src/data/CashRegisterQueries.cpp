/*
 * Opens the collection of cash sessions and builds queries on it. Each helper adds one condition
 * or order to the query it is given and returns it, so a status filter and a sort can be combined.
 */
#include "CashRegisterQueries.h"

Collection<CashRegister> cashRegisterCollection(Database &db)
{
    return Collection<CashRegister>(db);
}

Query<CashRegister> filterCashRegistersByStatus(Query<CashRegister> query, const QString &status)
{
    query.where(QueryCondition::equal(QStringLiteral("status"), status));
    return query;
}

Query<CashRegister> sortCashRegistersByClosedDesc(Query<CashRegister> query)
{
    query.orderBy(QStringLiteral("closedAt"), SortDirection::Descending);
    return query;
}

Query<CashRegister> sortCashRegistersByOpenedDesc(Query<CashRegister> query)
{
    query.orderBy(QStringLiteral("openedAt"), SortDirection::Descending);
    return query;
}
