#pragma once

#include "data/storage/Collection.h"
#include "UserStorage.h"

Collection<User> userCollection(Database &db);

// isActive is true.
Query<User> filterActiveUsers(Query<User> query);
// email equals the text exactly, letter case included.
Query<User> filterUsersByEmail(Query<User> query, const QString &email);
