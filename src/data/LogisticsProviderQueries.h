/*
 * Declares the provider collection and its filters, each taking a query and returning the narrowed
 * one, so that calls can be nested.
 */
#pragma once

#include "data/storage/Collection.h"
#include "LogisticsProviderStorage.h"
#include "data/storage/SyncQueries.h"

Collection<LogisticsProvider> logisticsProviderCollection(Database &db);

Query<LogisticsProvider> filterLogisticsProvidersNotDeleted(Query<LogisticsProvider> query);
Query<LogisticsProvider> filterLogisticsProvidersNotSynced(Query<LogisticsProvider> query);

Query<LogisticsProvider> filterLogisticsProvidersBySyncId(Query<LogisticsProvider> query, const QString &syncId);
