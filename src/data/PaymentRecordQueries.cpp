/*
 * Opens the payment collection and refines queries on it. Each function takes a query by value and
 * returns it with one more condition, order or property list, so calls can be nested; the deletion
 * and sync filters pass on to the shared helpers.
 */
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
    // Inclusive: a payment dated exactly at the time is kept.
    query.where(QueryCondition::greater(QStringLiteral("date"), time, true));
    return query;
}

Query<PaymentRecord> filterPaymentRecordsByClient(Query<PaymentRecord> query, qint64 clientId)
{
    query.where(QueryCondition::equal(QStringLiteral("clientId"), clientId));
    return query;
}

Query<PaymentRecord> filterAccountPaymentRecords(Query<PaymentRecord> query)
{
    // Tells the two kinds of payment apart by the missing saleId alone; paymentMethod plays no
    // part.
    query.where(QueryCondition::absent(QStringLiteral("saleId")));
    return query;
}

Query<PaymentRecord> filterPaymentRecordsBySale(Query<PaymentRecord> query, qint64 saleId)
{
    query.where(QueryCondition::equal(QStringLiteral("saleId"), saleId));
    return query;
}

Query<PaymentRecord> sortPaymentRecordsByDateDesc(Query<PaymentRecord> query)
{
    query.orderBy(QStringLiteral("date"), SortDirection::Descending);
    return query;
}

Query<PaymentRecord> onlyPaymentRecordDrawerProperties(Query<PaymentRecord> query)
{
    // isDeleted is read along with the amounts, so a caller can still tell deleted payments apart
    // after the read.
    query.onlyProperties({QStringLiteral("amount"), QStringLiteral("isDeleted"),
                          QStringLiteral("paymentMethod"), QStringLiteral("saleId")});
    return query;
}
