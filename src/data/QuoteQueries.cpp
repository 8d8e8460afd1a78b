/*
 * Opens the collection of quotes and applies the shared not-deleted and not-synced filters to a
 * quote query, which is moved in and handed back.
 */
#include "QuoteQueries.h"

Collection<Quote> quoteCollection(Database &db)
{
    return Collection<Quote>(db);
}

Query<Quote> filterQuotesNotDeleted(Query<Quote> query)
{
    return filterNotDeleted(std::move(query));
}

Query<Quote> filterQuotesNotSynced(Query<Quote> query)
{
    return filterNotSynced(std::move(query));
}
