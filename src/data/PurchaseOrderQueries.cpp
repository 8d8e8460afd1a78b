#include "PurchaseOrderQueries.h"

Collection<PurchaseOrder> purchaseOrderCollection(Database &db)
{
    return Collection<PurchaseOrder>(db);
}

Query<PurchaseOrder> filterPurchaseOrdersBetween(Query<PurchaseOrder> query, DateTime from,
                                                 DateTime to)
{
    query.where(QueryCondition::between(QStringLiteral("date"), from, to));
    return query;
}

Query<PurchaseOrder> sortPurchaseOrdersByDueDate(Query<PurchaseOrder> query)
{
    query.orderBy(QStringLiteral("dueDate"), SortDirection::Ascending);
    return query;
}
