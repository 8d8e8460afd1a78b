#pragma once

#include <QString>

// What the header of the database file at path shows wrong, in words that follow a colon:
// not SQLite's header, a page size that is none, or fewer bytes than the pages the header
// counts (a file cut short; checked only without a -wal, which may hold pages still to be
// written back). Empty when nothing. Reads the first 100 bytes only.
QString databaseHeaderProblem(const QString &path);
