#pragma once

#include "data/storage/Collection.h"
#include "data/storage/SyncQueries.h"
#include "TaxonomyItemStorage.h"

Collection<TaxonomyItem> taxonomyItemCollection(Database &db);

Query<TaxonomyItem> filterTaxonomyItemsNotDeleted(Query<TaxonomyItem> query);
Query<TaxonomyItem> filterTaxonomyItemsNotSynced(Query<TaxonomyItem> query);
// type equals the text ("category", "brand", "attribute", "tag").
Query<TaxonomyItem> filterTaxonomyByType(Query<TaxonomyItem> query, const QString &type);
// normalized equals the text, which the caller has already normalised.
Query<TaxonomyItem> filterTaxonomyByNormalized(Query<TaxonomyItem> query, const QString &normalized);
// companyId equals the text exactly.
Query<TaxonomyItem> filterTaxonomyItemsByCompany(Query<TaxonomyItem> query, const QString &companyId);
// Ascending by name, in the database's own text order.
Query<TaxonomyItem> sortTaxonomyItemsByName(Query<TaxonomyItem> query);
