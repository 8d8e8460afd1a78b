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
