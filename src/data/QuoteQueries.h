#pragma once

#include "Collection.h"
#include "QuoteStorage.h"
#include "SyncQueries.h"

Collection<Quote> quoteCollection(Database &db);

Query<Quote> filterQuotesNotDeleted(Query<Quote> query);
Query<Quote> filterQuotesNotSynced(Query<Quote> query);
