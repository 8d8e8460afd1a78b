/*
 * Opens the sale collection and builds up sale queries step by step. The filter, sort and
 * property-limiting functions each take the query by value, add to it and return it, so calls are
 * chained and the caller goes on with the returned query. Properties are named by text, which the
 * compiler does not check: each name must match one in recordDescription<Sale>(). The filters on
 * deletion and sync state pass through to the ones shared with other records.
 */
#include "SaleQueries.h"

Collection<Sale> saleCollection(Database &db)
{
    return Collection<Sale>(db);
}

Query<Sale> filterSalesNotDeleted(Query<Sale> query)
{
    return filterNotDeleted(std::move(query));
}

Query<Sale> filterSalesNotSynced(Query<Sale> query)
{
    return filterNotSynced(std::move(query));
}

// Together with filterSalesBefore() at the same time this splits the sales without overlap while
// included is false: a sale dated exactly at the time falls only in the earlier part.
Query<Sale> filterSalesAfter(Query<Sale> query, DateTime time, bool included)
{
    query.where(QueryCondition::greater(QStringLiteral("date"), time, included));
    return query;
}

Query<Sale> filterSalesBefore(Query<Sale> query, DateTime time)
{
    // The last argument includes the limit itself.
    query.where(QueryCondition::less(QStringLiteral("date"), time, true));
    return query;
}

// Both ends count, so two adjoining periods that share a bound both return a sale dated exactly at
// it. With lower equal to upper, only sales of that very instant match.
Query<Sale> filterSalesBetween(Query<Sale> query, DateTime lower, DateTime upper)
{
    query.where(QueryCondition::between(QStringLiteral("date"), lower, upper));
    return query;
}

Query<Sale> sortSalesByDateAsc(Query<Sale> query)
{
    query.orderBy(QStringLiteral("date"), SortDirection::Ascending);
    return query;
}

Query<Sale> filterSalesByMarketplaceOrderId(Query<Sale> query, const QString &orderId)
{
    query.where(QueryCondition::equal(QStringLiteral("marketplaceOrderId"), orderId));
    return query;
}

// Matches on the syncId kept in the credit note, not on the database id and not through
// Sale::isCreditNote().
Query<Sale> filterCreditNotesOf(Query<Sale> query, const QString &saleSyncId)
{
    query.where(QueryCondition::equal(QStringLiteral("creditedSaleSyncId"), saleSyncId));
    return query;
}

Query<Sale> sortSalesByDateDesc(Query<Sale> query)
{
    query.orderBy(QStringLiteral("date"), SortDirection::Descending);
    return query;
}

Query<Sale> filterSalesByClient(Query<Sale> query, qint64 clientId)
{
    query.where(QueryCondition::equal(QStringLiteral("clientId"), clientId));
    return query;
}

// invoiceLetter is not among the properties read, so on these results Sale::isCreditNote() has
// only the sign of total to go by. A total that needs another property must have it added here.
Query<Sale> onlySaleTotalsProperties(Query<Sale> query)
{
    query.onlyProperties({QStringLiteral("appliedVouchersAmount"), QStringLiteral("date"),
                          QStringLiteral("isCashOnDelivery"), QStringLiteral("isDeleted"),
                          QStringLiteral("paymentMethod"), QStringLiteral("shippingStatus"),
                          QStringLiteral("total")});
    return query;
}

// Two conditions must both hold: the reminder exists, and it lies before the time, the limit
// excluded. A reminder set for exactly that time is not yet returned.
Query<Sale> filterSalesWithReminderBefore(Query<Sale> query, DateTime time)
{
    query.where(QueryCondition::present(QStringLiteral("deliveryReminderDate")));
    query.where(QueryCondition::less(QStringLiteral("deliveryReminderDate"), time, false));
    return query;
}

// Only orders the query; leaving out sales without a reminder is the work of
// filterSalesWithReminderBefore().
Query<Sale> sortSalesByReminderDate(Query<Sale> query)
{
    query.orderBy(QStringLiteral("deliveryReminderDate"), SortDirection::Ascending);
    return query;
}

Query<Sale> filterSalesWithShippingProvider(Query<Sale> query)
{
    // Every text, the empty one too, is at least the empty text; NULL compares with nothing.
    query.where(QueryCondition::greater(QStringLiteral("shippingProvider"), QString(), true));
    return query;
}

// With amount 0, a sale totalling 0 and a credit note of -50 are both left out.
Query<Sale> filterSalesWithTotalAbove(Query<Sale> query, double amount)
{
    query.where(QueryCondition::greater(QStringLiteral("total"), amount, false));
    return query;
}

// total and isDeleted are not read, so these results serve neither for sums nor for telling
// deleted sales apart; filter the deleted ones in the query.
Query<Sale> onlyDispatchProperties(Query<Sale> query)
{
    query.onlyProperties({QStringLiteral("clientName"), QStringLiteral("date"),
                          QStringLiteral("isCashOnDelivery"), QStringLiteral("paymentMethod"),
                          QStringLiteral("shippingProvider"), QStringLiteral("shippingStatus"),
                          QStringLiteral("trackingNumber")});
    return query;
}

// isDeleted and isReturned are read along, so that the caller can test them on the results.
Query<Sale> onlyRouteCandidateProperties(Query<Sale> query)
{
    query.onlyProperties({QStringLiteral("clientId"), QStringLiteral("clientName"),
                          QStringLiteral("date"), QStringLiteral("deliveryNote"),
                          QStringLiteral("isCashOnDelivery"), QStringLiteral("isDeleted"),
                          QStringLiteral("isFiscal"), QStringLiteral("isReturned"),
                          QStringLiteral("shippingProvider"), QStringLiteral("shippingStatus"),
                          QStringLiteral("total")});
    return query;
}
