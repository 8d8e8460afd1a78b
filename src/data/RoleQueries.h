#pragma once

#include "data/storage/Collection.h"
#include "RoleStorage.h"

Collection<Role> roleCollection(Database &db);

// code equals the text exactly.
Query<Role> filterRolesByCode(Query<Role> query, const QString &code);
