#pragma once

#include <QString>

// "Vendrix_Backups" in the Documents folder.
QString backupFolder();
// The next backup file of a profile: the backups folder (created when missing), the id, "_"
// and the local date and time to the second ("tienda_2025-03-05_14-07-09.sqlite"). Throws
// ProfileError when the folder cannot be made or the id cannot name a file.
QString backupPathForProfile(const QString &id);
// Removes the partial copies that an interrupted backup, restore or creation left in the
// Documents folder, in "Vendrix_Backups" and in folder when given, unless a running copy holds
// them; the copy that a restore was putting in place of a profile database that is missing is
// kept (isRestoreTrace) for findUnfinishedRestores.
void removeStaleDatabaseCopies(const QString &folder = QString());
// Writes a consistent copy of a profile's database file (which this process has not opened)
// to its next backup path, under a temporary name until complete, and returns that path.
// Throws ProfileError "No se encontró la base del perfil." when the file is missing, and the
// engine's error when the copy fails; the stale partial copies are removed afterwards.
QString backupProfileDatabase(const QString &id);
