#include "PaymentRecordQueries.h"

Collection<PaymentRecord> paymentRecordCollection(Database &db)
{
    return Collection<PaymentRecord>(db);
}

Query<PaymentRecord> filterPaymentRecordsNotDeleted(Query<PaymentRecord> query)
{
    return filterNotDeleted(std::move(query));
}

Query<PaymentRecord> filterPaymentRecordsNotSynced(Query<PaymentRecord> query)
{
    return filterNotSynced(std::move(query));
}

Query<PaymentRecord> filterPaymentRecordsAfter(Query<PaymentRecord> query, DateTime time)
{
    query.where(QueryCondition::greater(QStringLiteral("date"), time, true));
    return query;
}

Query<PaymentRecord> onlyPaymentRecordAmounts(Query<PaymentRecord> query)
{
    query.onlyProperties({QStringLiteral("amount"), QStringLiteral("isDeleted")});
    return query;
}
