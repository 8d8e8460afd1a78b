/*
 * Builds the provider collection and passes the typed filters on to the shared sync helpers. The
 * query is moved through, so the caller's result is the returned one, not its argument.
 */
#include "LogisticsProviderQueries.h"

Collection<LogisticsProvider> logisticsProviderCollection(Database &db)
{
    return Collection<LogisticsProvider>(db);
}

Query<LogisticsProvider> filterLogisticsProvidersNotDeleted(Query<LogisticsProvider> query)
{
    return filterNotDeleted(std::move(query));
}

Query<LogisticsProvider> filterLogisticsProvidersNotSynced(Query<LogisticsProvider> query)
{
    return filterNotSynced(std::move(query));
}

Query<LogisticsProvider> filterLogisticsProvidersBySyncId(Query<LogisticsProvider> query, const QString &syncId)
{
    return filterBySyncId(std::move(query), syncId);
}
