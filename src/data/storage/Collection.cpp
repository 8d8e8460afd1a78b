/*
 * Holds the SQLite calls that the Collection template needs, which keeps sqlite3.h out of its
 * header.
 */
#include "Collection.h"

#include <sqlite3.h>

qint64 lastInsertRowId(Database &db)
{
    // Belongs to the connection's latest insert, so read it before another one runs.
    return sqlite3_last_insert_rowid(db.handle());
}

int lastChangeCount(Database &db)
{
    return sqlite3_changes(db.handle());
}

QVariant storedColumnValue(const Statement &statement, int column)
{
    switch (sqlite3_column_type(statement.handle(), column)) {
    // Booleans and date-times are stored in INTEGER columns too, so they come back as plain
    // integers.
    case SQLITE_INTEGER:
        return QVariant::fromValue(statement.intValue(column));
    case SQLITE_FLOAT:
        return statement.doubleValue(column);
    case SQLITE_TEXT:
        return statement.textValue(column);
    default:
        return {};
    }
}
