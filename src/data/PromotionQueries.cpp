/*
 * Builds promotion queries by adding one condition at a time. Each filter takes a query, narrows
 * it and returns it, so calls can be nested. The quoted names must match those in the promotion's
 * record description.
 */
#include "PromotionQueries.h"

Collection<Promotion> promotionCollection(Database &db)
{
    return Collection<Promotion>(db);
}

Query<Promotion> filterActivePromotions(Query<Promotion> query)
{
    query.where(QueryCondition::equal(QStringLiteral("isActive"), true));
    return query;
}

Query<Promotion> filterPromotionsByCompany(Query<Promotion> query, const QString &companyId)
{
    query.where(QueryCondition::equal(QStringLiteral("companyId"), companyId));
    return query;
}

Query<Promotion> filterPromotionsNotDeleted(Query<Promotion> query)
{
    return filterNotDeleted(std::move(query));
}

Query<Promotion> filterPromotionsNotSynced(Query<Promotion> query)
{
    return filterNotSynced(std::move(query));
}
