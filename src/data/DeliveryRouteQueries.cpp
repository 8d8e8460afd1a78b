/*
 * Opens the collection of route sheets and builds queries on it. Conditions on deletion,
 * synchronisation and syncId come from the filters shared with other synchronised records; status,
 * driver and date are handled here. Each helper returns the extended query, so one that lists a
 * driver's sheets can also leave out the deleted ones.
 */
#include "DeliveryRouteQueries.h"

Collection<DeliveryRoute> deliveryRouteCollection(Database &db)
{
    return Collection<DeliveryRoute>(db);
}

Query<DeliveryRoute> filterDeliveryRoutesByStatus(Query<DeliveryRoute> query, const QString &status)
{
    // Compares the whole text, so callers must pass the stored form, such as "EN_CURSO".
    query.where(QueryCondition::equal(QStringLiteral("status"), status));
    return query;
}

Query<DeliveryRoute> filterDeliveryRoutesNotDeleted(Query<DeliveryRoute> query)
{
    return filterNotDeleted(std::move(query));
}

Query<DeliveryRoute> filterDeliveryRoutesNotSynced(Query<DeliveryRoute> query)
{
    return filterNotSynced(std::move(query));
}

Query<DeliveryRoute> filterDeliveryRoutesBySyncId(Query<DeliveryRoute> query, const QString &syncId)
{
    return filterBySyncId(std::move(query), syncId);
}

Query<DeliveryRoute> filterDeliveryRoutesByDriver(Query<DeliveryRoute> query, qint64 driverId)
{
    // Matches by id, not by driverName, so a sheet stored without a driverId is not found even if
    // the name agrees.
    query.where(QueryCondition::equal(QStringLiteral("driverId"), driverId));
    return query;
}

Query<DeliveryRoute> sortDeliveryRoutesByDateDesc(Query<DeliveryRoute> query)
{
    // Sorts by when the sheet was made, not by startedAt or completedAt, which a pending sheet may
    // lack.
    query.orderBy(QStringLiteral("date"), SortDirection::Descending);
    return query;
}
