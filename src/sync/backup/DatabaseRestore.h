#pragma once

#include "app/Outcome.h"

#include <QString>

#include <QCoroTask>

#include <functional>

class PartialFile;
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
    // Puts the complete copy in place of the database file in one step (PartialFile::commit);
    // a seam for that step.
    std::function<void(PartialFile &copy)> putInPlace;

    // Over the process's open profile, preferences and sync service.
    static DatabaseRestore forProcess(ShellState &state);
};

// Replaces the open profile database with a picked copy, so that the profile always keeps a
// working database. The copy is checked (restoreFileProblem), copied beside the database under
// a temporary name and opened once with every collection before anything changes. Then the
// sync stops and the database closes; unless another program still holds it, the current
// file, which stays in place, is copied to the profile's automatic backup path, the complete
// copy replaces it in one rename and opens, the profile's sync position is forgotten
// (forgetPullPosition: the next pull reads everything again), the stale partial copies are
// removed and the process ends with 0.
// Any failure after the close keeps (or puts back) the current file and opens it again.
// Refusals and failures as values: "El archivo elegido no es una copia de seguridad
// válida: " + reason, "La base de datos está abierta en otro programa. Cerralo e intentá de
// nuevo.", or "No se pudo restaurar la copia (la base actual sigue en uso): " + error. A
// success has ended the process.
QCoro::Task<Outcome> restoreDatabase(DatabaseRestore restore, QString picked);

// Removes the profile's sync timestamp and kept pull chain, so that the next pull of a
// replaced database reads everything again.
void forgetPullPosition(PreferenceStore &preferences, const QString &profileId);
