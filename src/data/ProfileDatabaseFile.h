#pragma once

#include <QString>

// Profile ids name files, so only [a-z0-9_]+ may reach a path.
bool isSafeProfileId(const QString &id);
// "pos_" + id + ".sqlite": the database file of a profile inside the Documents folder.
QString profileDatabaseFileName(const QString &id);
