#pragma once

#include <QString>

// A free name beside path for a file that becomes path once complete: path + "." + random
// hexadecimal digits + ".parcial".
QString temporarySibling(const QString &path);
// Renames from to to in one step, replacing a file at to. Throws DatabaseError with the
// system's reason; both files are then as they were.
void replaceFile(const QString &from, const QString &to);
