#include "SupplierPaymentQueries.h"

Collection<SupplierPayment> supplierPaymentCollection(Database &db)
{
    return Collection<SupplierPayment>(db);
}

Query<SupplierPayment> filterSupplierPaymentsAfter(Query<SupplierPayment> query, DateTime time)
{
    query.where(QueryCondition::greater(QStringLiteral("date"), time, true));
    return query;
}
