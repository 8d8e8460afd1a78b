/*
 * Opens the collection of supplier payments and builds queries over it, each function adding one
 * condition, order or property limit to the query it is given and returning it.
 */
#include "SupplierPaymentQueries.h"

Collection<SupplierPayment> supplierPaymentCollection(Database &db)
{
    return Collection<SupplierPayment>(db);
}

Query<SupplierPayment> filterSupplierPaymentsAfter(Query<SupplierPayment> query, DateTime time)
{
    // The last argument includes the bound itself: a payment dated exactly at time matches.
    query.where(QueryCondition::greater(QStringLiteral("date"), time, true));
    return query;
}

Query<SupplierPayment> filterBySupplierId(Query<SupplierPayment> query, qint64 supplierId)
{
    query.where(QueryCondition::equal(QStringLiteral("supplierId"), supplierId));
    return query;
}

Query<SupplierPayment> sortSupplierPaymentsByDateDesc(Query<SupplierPayment> query)
{
    query.orderBy(QStringLiteral("date"), SortDirection::Descending);
    return query;
}

Query<SupplierPayment> onlySupplierPaymentDrawerProperties(Query<SupplierPayment> query)
{
    query.onlyProperties({QStringLiteral("amount"), QStringLiteral("paymentMethod")});
    return query;
}

Query<SupplierPayment> filterSupplierPaymentsById(Query<SupplierPayment> query,
                                                  const QString &paymentId)
{
    // paymentId is unique among payments, so at most one matches.
    query.where(QueryCondition::equal(QStringLiteral("paymentId"), paymentId));
    return query;
}
