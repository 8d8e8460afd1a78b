#pragma once

#include <vector>

class Database;
class TableSchema;

// One collection of the profile database. schema is null for a collection whose record
// type is not stored yet.
struct CollectionEntry
{
    const char *name;
    const TableSchema *(*schema)();
    const char *label; // as the user knows it, in UTF-8: "ventas"
};

// The 24 collections of a profile database, in their fixed order.
const std::vector<CollectionEntry> &collectionRegistry();

// Creates or completes the table of every registered collection, the index of the sales'
// lines and the sales' period index, in one write transaction.
void ensureRegisteredCollections(Database &db);
