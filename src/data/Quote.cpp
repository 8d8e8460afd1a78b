/*
 * Builds new quotes and quote items; only the quote is stamped with the current time, the rest
 * being member defaults.
 */
#include "Quote.h"

Quote initQuote()
{
    Quote quote;
    quote.lastUpdated = DateTime::now();
    return quote;
}

QuoteItem initQuoteItem()
{
    return QuoteItem();
}
