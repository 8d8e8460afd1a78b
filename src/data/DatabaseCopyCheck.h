#pragma once

#include <QString>

// Whether a file can take the place of a profile's database: it must open read-only as a
// SQLite database, pass PRAGMA quick_check and hold this program's tables of sales and of the
// settings record. Answers why not, in words that follow a colon, or an empty text for a good
// copy. Reads the whole file on a connection of its own; safe on any thread.
QString databaseCopyProblem(const QString &path);
