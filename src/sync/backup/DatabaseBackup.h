#pragma once

#include "app/Outcome.h"

#include <QString>

#include <QCoroTask>

class Database;
class DateTime;
class ShellState;

// ".sqlite": the extension of every profile database, its backups and copies.
inline const QString kDatabaseExtension = QStringLiteral(".sqlite");

// The refusal of a backup or restore to a user without "backup.manage".
inline const QString kNoBackupPermission =
    QStringLiteral("tu usuario no tiene permiso para gestionar las copias de seguridad.");

// The name proposed for a backup: "backup_brenvol_" + whole milliseconds since 1970 (UTC) +
// ".sqlite".
QString proposedBackupFileName(const DateTime &now);
// The file of the open database: its folder, "/", its name and ".sqlite".
QString databaseFilePath(const Database &db);

// Writes a consistent copy of the profile's open database to target while it stays open,
// for a logged-in user holding "backup.manage". The copy is made under a temporary name in
// the target's folder and renamed over target only when complete, so a failed one leaves an
// existing file as it was; then the stale partial copies there and in the program's folders
// are removed (removeStaleDatabaseCopies). The open database's file and its -wal and -shm, however spelt,
// are refused ("Elegí otro archivo: ese es la base de datos en uso."). Succeeds with "Copia de seguridad guardada en:\n" + target; fails
// with "Error al crear backup: " + the reason.
QCoro::Task<Outcome> writeDatabaseBackup(ShellState &state, QString target);
