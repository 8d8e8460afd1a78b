#pragma once

#include <QString>

// Keeps a file that could not be read next to it instead of replacing it: renames
// "<name>" to "<name>.danado-<yyyy-MM-dd_HHmmss>" (local time; "-2", "-3", … when that name
// is taken). Returns the new path, or an empty text when the rename failed.
QString setDamagedFileAside(const QString &path);
