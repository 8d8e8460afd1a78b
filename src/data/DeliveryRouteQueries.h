/*
 * Declares the collection of delivery routes and the filters and sort that narrow a query on it.
 * Each takes the query by value and returns it, so calls can be nested, e.g.
 * sortDeliveryRoutesByDateDesc(filterDeliveryRoutesNotDeleted(query)).
 */
#pragma once

#include "data/storage/Collection.h"
#include "DeliveryRouteStorage.h"
#include "data/storage/SyncQueries.h"

Collection<DeliveryRoute> deliveryRouteCollection(Database &db);

// status equals the text (case-sensitive), e.g. "PENDIENTE".
Query<DeliveryRoute> filterDeliveryRoutesByStatus(Query<DeliveryRoute> query, const QString &status);
Query<DeliveryRoute> filterDeliveryRoutesNotDeleted(Query<DeliveryRoute> query);
Query<DeliveryRoute> filterDeliveryRoutesNotSynced(Query<DeliveryRoute> query);

Query<DeliveryRoute> filterDeliveryRoutesBySyncId(Query<DeliveryRoute> query, const QString &syncId);
Query<DeliveryRoute> filterDeliveryRoutesByDriver(Query<DeliveryRoute> query, qint64 driverId);
Query<DeliveryRoute> sortDeliveryRoutesByDateDesc(Query<DeliveryRoute> query);
