#pragma once

#include "Collection.h"
#include "LogisticsProviderStorage.h"
#include "SyncQueries.h"

Collection<LogisticsProvider> logisticsProviderCollection(Database &db);

Query<LogisticsProvider> filterLogisticsProvidersNotDeleted(Query<LogisticsProvider> query);
Query<LogisticsProvider> filterLogisticsProvidersNotSynced(Query<LogisticsProvider> query);

Query<LogisticsProvider> filterLogisticsProvidersBySyncId(Query<LogisticsProvider> query, const QString &syncId);
