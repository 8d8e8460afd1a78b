#pragma once

#include <QString>

#include <functional>

class Database;

// Creates the database file at path under a temporary name (PartialFile), lets fill write
// its schema there, closes it and renames the complete file into place, so that a creation
// cut short leaves either no file at path or a whole one. Throws DatabaseError, or what fill
// throws, and then leaves nothing behind.
void createDatabaseFile(const QString &path, const std::function<void(Database &)> &fill);
