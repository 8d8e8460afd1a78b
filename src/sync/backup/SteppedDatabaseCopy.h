#pragma once

#include <QString>

#include <QCoroTask>

struct sqlite3;

// Copies the main database of an open connection into the empty file at targetPath (a
// PartialFile's) with SQLite's backup API, a few pages at a time with returns to the event
// loop between them, so that the window stays responsive, and waits until the copy is on the
// disk. The copy is consistent even while the source is written: SQLite follows changes made
// through the same connection and starts again after changes of others. A target that is not
// an empty file is refused; a failed copy throws DatabaseError with SQLite's reason (the
// PartialFile then removes what it wrote).
QCoro::Task<void> copyDatabaseInSteps(sqlite3 *source, QString targetPath);
// The same from the database file at sourcePath, read on a read-only connection of its own.
QCoro::Task<void> copyDatabaseFileInSteps(QString sourcePath, QString targetPath);
