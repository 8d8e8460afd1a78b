/*
 * Builds a new taxonomy item whose lastUpdated is the current time.
 */
#include "TaxonomyItem.h"

TaxonomyItem initTaxonomyItem()
{
    TaxonomyItem item;
    item.lastUpdated = DateTime::now();
    return item;
}
