/*
 * Opens the user collection and narrows its queries; each filter changes its own copy and returns
 * it, so calls can be nested.
 */
#include "UserQueries.h"

Collection<User> userCollection(Database &db)
{
    return Collection<User>(db);
}

Query<User> filterActiveUsers(Query<User> query)
{
    query.where(QueryCondition::equal(QStringLiteral("isActive"), true));
    return query;
}

Query<User> filterUsersByEmail(Query<User> query, const QString &email)
{
    query.where(QueryCondition::equal(QStringLiteral("email"), email));
    return query;
}
