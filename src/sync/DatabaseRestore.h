#pragma once

#include "app/Outcome.h"

#include <QString>

#include <QCoroTask>

#include <functional>

class PreferenceStore;
class ShellState;
class SyncStopping;

// The preference (under the profile's prefix) that holds where the next pull starts.
inline const QString kSyncServerTimestampKey = QStringLiteral("sync_last_server_timestamp");

// What a restore works on: the open profile database of the shell state, the profile's
// preferences and the sync that must stop first.
struct DatabaseRestore
{
    ShellState &state;
    QString profileId; // the current profile's
    PreferenceStore &preferences;
    SyncStopping *sync = nullptr;
    // Renames a file over another; a seam for the step that puts the copy in place.
    std::function<void(const QString &from, const QString &to)> moveFile;

    // Over the process's open profile, preferences and sync service.
    static DatabaseRestore forProcess(ShellState &state);
};

// Replaces the open profile database with a picked copy, so that the profile always keeps a
// working database. The copy is checked (restoreFileProblem), copied beside the database and
// opened once with every collection before anything changes. Then the sync stops, the
// database closes and, unless another program still holds it, the current file moves to the
// profile's automatic backup path, the copy takes its place and opens, the profile's sync
// timestamp and kept pull chain are removed (the next pull reads everything again) and the
// process ends with 0.
// Any failure after the close puts the current file back and opens it again.
// Refusals and failures as values: "El archivo elegido no es una copia de seguridad
// válida: " + reason, "La base de datos está abierta en otro programa. Cerralo e intentá de
// nuevo.", or "No se pudo restaurar la copia (la base actual sigue en uso): " + error. A
// success has ended the process.
QCoro::Task<Outcome> restoreDatabase(DatabaseRestore restore, QString picked);
