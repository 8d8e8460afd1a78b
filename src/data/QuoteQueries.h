/*
 * Declares the quote collection and its two filters, which take a query by value and return the
 * narrowed one for chaining.
 */
#pragma once

#include "data/storage/Collection.h"
#include "QuoteStorage.h"
#include "data/storage/SyncQueries.h"

Collection<Quote> quoteCollection(Database &db);

Query<Quote> filterQuotesNotDeleted(Query<Quote> query);
Query<Quote> filterQuotesNotSynced(Query<Quote> query);
