/*
 * Opens the stored purchases and adds conditions or an order to a query on them. Each function
 * returns the query it was given with one step added, so filters and sorts can be nested.
 */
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
    // Apply filterPurchaseOrdersWithDueDate as well to keep purchases without a due date from
    // heading the list.
    query.orderBy(QStringLiteral("dueDate"), SortDirection::Ascending);
    return query;
}

Query<PurchaseOrder> filterBySupplierId(Query<PurchaseOrder> query, qint64 supplierId)
{
    // supplierId has no index in the purchase's description, unlike date and dueDate.
    query.where(QueryCondition::equal(QStringLiteral("supplierId"), supplierId));
    return query;
}

Query<PurchaseOrder> sortPurchasesByDateDesc(Query<PurchaseOrder> query)
{
    query.orderBy(QStringLiteral("date"), SortDirection::Descending);
    return query;
}

Query<PurchaseOrder> filterPurchaseOrdersWithDueDate(Query<PurchaseOrder> query)
{
    query.where(QueryCondition::present(QStringLiteral("dueDate")));
    return query;
}
