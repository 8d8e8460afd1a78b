#pragma once

#include <QString>

// Writes at path (replacing what is there) a closed SQLite file with one table, "junk", whose
// root page is overwritten: the schema still reads, reading the table fails as damaged, and
// PRAGMA quick_check reports the damage.
void writeDamagedDatabase(const QString &path);
