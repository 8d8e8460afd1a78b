#pragma once

#include <vector>

class TableSchema;

// One collection of the profile database. schema is null for a collection whose record
// type is not stored yet.
struct CollectionEntry
{
    const char *name;
    const TableSchema *(*schema)();
};

// The 23 collections of a profile database, in their fixed order.
const std::vector<CollectionEntry> &collectionRegistry();
