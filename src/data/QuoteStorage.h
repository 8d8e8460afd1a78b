/*
 * Declares the storage descriptions of Quote and QuoteItem ahead of their first use.
 */
#pragma once

#include "Quote.h"
#include "data/storage/RecordDescription.h"

template<>
const RecordDescription<Quote> &recordDescription<Quote>();
template<>
const EmbeddedDescription<QuoteItem> &embeddedDescription<QuoteItem>();
