#include "ProductQueries.h"

Collection<Product> productCollection(Database &db)
{
    return Collection<Product>(db);
}

Query<Product> filterProductsNotSynced(Query<Product> query)
{
    return filterNotSynced(std::move(query));
}

Query<Product> filterProductsByWooCommerceId(Query<Product> query, const QString &wooCommerceId)
{
    query.where(QueryCondition::equal(QStringLiteral("wooCommerceId"), wooCommerceId));
    return query;
}

Query<Product> filterProductsWithoutWooCommerceId(Query<Product> query)
{
    query.where(QueryCondition::absent(QStringLiteral("wooCommerceId")));
    return query;
}
