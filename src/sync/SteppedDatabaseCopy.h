#pragma once

#include <QString>

#include <QCoroTask>

struct sqlite3;

// Copies the main database of an open connection into a new owner-only file at targetPath
// with SQLite's backup API, a few pages at a time with returns to the event loop between
// them, so that the window stays responsive. The copy is consistent even while the source is
// written: SQLite follows changes made through the same connection and starts again after
// changes of others. An existing target is refused; a failed copy removes what it wrote and
// throws DatabaseError with SQLite's reason.
QCoro::Task<void> copyDatabaseInSteps(sqlite3 *source, QString targetPath);
// The same from the database file at sourcePath, read on a read-only connection of its own.
QCoro::Task<void> copyDatabaseFileInSteps(QString sourcePath, QString targetPath);
