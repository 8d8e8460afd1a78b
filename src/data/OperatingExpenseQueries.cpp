/*
 * Small building blocks for reading expenses: each takes a query by value, adds one restriction,
 * order or property list, and returns it, so that calls can be nested.
 */
#include "OperatingExpenseQueries.h"

Collection<OperatingExpense> operatingExpenseCollection(Database &db)
{
    return Collection<OperatingExpense>(db);
}

Query<OperatingExpense> filterExpensesAfter(Query<OperatingExpense> query, DateTime time)
{
    // The last argument includes the bound: an expense dated exactly at the time is kept.
    query.where(QueryCondition::greater(QStringLiteral("date"), time, true));
    return query;
}

Query<OperatingExpense> sortExpensesByDateDesc(Query<OperatingExpense> query)
{
    query.orderBy(QStringLiteral("date"), SortDirection::Descending);
    return query;
}

Query<OperatingExpense> onlyExpenseDrawerProperties(Query<OperatingExpense> query)
{
    query.onlyProperties({QStringLiteral("amount"), QStringLiteral("category"),
                          QStringLiteral("paidFromCashRegister")});
    return query;
}
