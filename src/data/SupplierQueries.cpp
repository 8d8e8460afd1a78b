/*
 * Opens the supplier collection, builds queries that narrow or order it, and lists the names of
 * suppliers not deleted.
 */
#include "SupplierQueries.h"

Collection<Supplier> supplierCollection(Database &db)
{
    return Collection<Supplier>(db);
}

Query<Supplier> filterSuppliersNotDeleted(Query<Supplier> query)
{
    return filterNotDeleted(std::move(query));
}

Query<Supplier> filterSuppliersNotSynced(Query<Supplier> query)
{
    return filterNotSynced(std::move(query));
}

Query<Supplier> filterSuppliersOwedAbove(Query<Supplier> query, double amount)
{
    // The bound is excluded: with amount 0, a supplier with balance 0 does not match, one with
    // 0.01 does.
    query.where(QueryCondition::greater(QStringLiteral("balance"), amount, false));
    return query;
}

Query<Supplier> sortSuppliersByBalanceDesc(Query<Supplier> query)
{
    query.orderBy(QStringLiteral("balance"), SortDirection::Descending);
    return query;
}

QStringList liveSupplierNames(Database &db)
{
    QStringList names;
    // Only name is requested, so nothing else of these records should be used. Equal names are not
    // merged.
    for (const Supplier &supplier :
         filterSuppliersNotDeleted(supplierCollection(db).query()).onlyProperties({QStringLiteral("name")}).all())
        names.append(supplier.name);
    return names;
}
