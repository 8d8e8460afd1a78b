#pragma once

#include "ProfileEntry.h"

#include <QList>
#include <QString>

class ProfileStore;

// A listed profile whose database file is missing while a restore cut short left a copy of
// it: the profile's backup written after its last open (the file a restore had set aside),
// else the complete copy that was to take the file's place.
struct UnfinishedRestore
{
    ProfileEntry profile;
    QString copyPath;

    // "La restauración del perfil <name> no terminó. ¿Restaurar la copia <file> del <date>?"
    QString question() const;
};

// The unfinished restores of the listed profiles, in the list's order. A copy counts only
// when it passes the check that a restored file must pass (databaseCopyProblem).
QList<UnfinishedRestore> findUnfinishedRestores(ProfileStore &store);

// Whether a partial copy is the one a restore was putting in place of a profile's database
// that is now missing: a restore runs only on a profile opened here, a creation never does.
bool isRestoreTrace(const QString &partialPath);

// Puts the copy in place of the missing database file in one rename of a complete file: a
// backup is copied (it stays among the backups), the restore's own copy is renamed. Throws
// DatabaseError; the profile then still has no file.
void finishRestore(const UnfinishedRestore &restore, ProfileStore &store);
