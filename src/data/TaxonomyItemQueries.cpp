/*
 * Opens the collection of taxonomy items and builds queries over it; each function adds one
 * condition or order and returns the query, so type, company and name filters can be chained.
 */
#include "TaxonomyItemQueries.h"

Collection<TaxonomyItem> taxonomyItemCollection(Database &db)
{
    return Collection<TaxonomyItem>(db);
}

Query<TaxonomyItem> filterTaxonomyItemsNotDeleted(Query<TaxonomyItem> query)
{
    return filterNotDeleted(std::move(query));
}

Query<TaxonomyItem> filterTaxonomyItemsNotSynced(Query<TaxonomyItem> query)
{
    return filterNotSynced(std::move(query));
}

Query<TaxonomyItem> filterTaxonomyByType(Query<TaxonomyItem> query, const QString &type)
{
    query.where(QueryCondition::equal(QStringLiteral("type"), type));
    return query;
}

Query<TaxonomyItem> filterTaxonomyByNormalized(Query<TaxonomyItem> query, const QString &normalized)
{
    // Compares with the stored normalized text, not with name, so text that was not normalised the
    // same way finds nothing.
    query.where(QueryCondition::equal(QStringLiteral("normalized"), normalized));
    return query;
}

Query<TaxonomyItem> filterTaxonomyItemsByCompany(Query<TaxonomyItem> query, const QString &companyId)
{
    query.where(QueryCondition::equal(QStringLiteral("companyId"), companyId));
    return query;
}

Query<TaxonomyItem> sortTaxonomyItemsByName(Query<TaxonomyItem> query)
{
    query.orderBy(QStringLiteral("name"));
    return query;
}
