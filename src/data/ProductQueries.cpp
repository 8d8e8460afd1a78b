/*
 * Opens the product collection, refines queries on it and offers two direct reads, a count and a
 * list of names. The filters take a query by value, add one condition and return it, so calls can
 * be nested. Scalar properties are compared as a whole, list properties by their elements.
 */
#include "ProductQueries.h"

Collection<Product> productCollection(Database &db)
{
    return Collection<Product>(db);
}

qint64 countAllProducts(Database &db)
{
    // No filter is applied, so the number can exceed the length of liveProductNames().
    return productCollection(db).count();
}

Query<Product> filterProductsNotSynced(Query<Product> query)
{
    return filterNotSynced(std::move(query));
}

Query<Product> filterProductsNotDeleted(Query<Product> query)
{
    return filterNotDeleted(std::move(query));
}

Query<Product> filterProductsDeleted(Query<Product> query)
{
    // The counterpart of filterProductsNotDeleted, for finding products that are marked but still
    // stored.
    query.where(QueryCondition::equal(QStringLiteral("isDeleted"), true));
    return query;
}

Query<Product> filterProductsByCompany(Query<Product> query, const QString &companyId)
{
    query.where(QueryCondition::equal(QStringLiteral("companyId"), companyId));
    return query;
}

Query<Product> filterProductsByBrand(Query<Product> query, const QString &brand)
{
    query.where(QueryCondition::equal(QStringLiteral("brand"), brand));
    return query;
}

Query<Product> filterProductsByTag(Query<Product> query, const QString &tag)
{
    // The property is a list, so holds() looks for an element: "red" matches a product tagged
    // "red" and "new", but not one tagged only "dark red".
    query.where(QueryCondition::holds(QStringLiteral("tags"), tag));
    return query;
}

Query<Product> filterProductsByAttribute(Query<Product> query, const QString &attribute)
{
    query.where(QueryCondition::holds(QStringLiteral("attributes"), attribute));
    return query;
}

QList<std::pair<qint64, QString>> liveProductNames(Database &db)
{
    // Bypasses the collection to avoid building whole products. The table and column names are
    // written out here, so a renamed property must be changed in this text as well.
    StatementHandle select = db.statement(QStringLiteral(
        "SELECT \"id\", \"name\" FROM \"Product\" WHERE \"isDeleted\" = 0 ORDER BY \"id\""));
    QList<std::pair<qint64, QString>> names;
    // Columns count from 0 in the order of the SELECT; no matching product gives an empty list.
    while (select->step())
        names.append({select->intValue(0), select->textValue(1)});
    return names;
}

Query<Product> filterProductsBySupplierName(Query<Product> query, const QString &supplierName)
{
    query.where(QueryCondition::equal(QStringLiteral("supplierName"), supplierName));
    return query;
}

Query<Product> filterProductsByBarcode(Query<Product> query, const QString &barcode)
{
    query.where(QueryCondition::equal(QStringLiteral("barcode"), barcode));
    return query;
}

Query<Product> filterProductsByWooCommerceId(Query<Product> query, const QString &wooCommerceId)
{
    query.where(QueryCondition::equal(QStringLiteral("wooCommerceId"), wooCommerceId));
    return query;
}

Query<Product> filterProductsWithoutWooCommerceId(Query<Product> query)
{
    // Differs from searching for an empty text: a product whose wooCommerceId is "" is not
    // returned.
    query.where(QueryCondition::absent(QStringLiteral("wooCommerceId")));
    return query;
}
