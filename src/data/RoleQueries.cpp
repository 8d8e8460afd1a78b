/*
 * Opens the role collection and narrows a role query by exact code, so admin does not find ADMIN.
 */
#include "RoleQueries.h"

Collection<Role> roleCollection(Database &db)
{
    return Collection<Role>(db);
}

Query<Role> filterRolesByCode(Query<Role> query, const QString &code)
{
    query.where(QueryCondition::equal(QStringLiteral("code"), code));
    return query;
}
