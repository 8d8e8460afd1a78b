#pragma once

#include "data/storage/DateTime.h"

#include <QObject>
#include <QTimer>

#include <chrono>

class Database;

// Writes the -wal back into the database file and empties it (a TRUNCATE checkpoint), so that
// the file alone holds every committed change. Answers whether it got through: another
// connection's reader or writer holds it back, without a wait. Throws DatabaseError.
bool checkpointAndTruncate(Database &db);

// Checkpoints a database (checkpointAndTruncate) once it has gone kQuiet without writes, so
// that a program killed later leaves the day's data in the database file and not only in its
// -wal. Looks once a minute while it lives.
class IdleCheckpoint final : public QObject
{
public:
    static constexpr std::chrono::minutes kQuiet{5};

    explicit IdleCheckpoint(Database &db, QObject *parent = nullptr);

    // One look, at now: writes since the last look start the wait again; a wait of kQuiet
    // with no write ends in one checkpoint. A checkpoint held back is tried again at the next
    // look; a closed database, or one in a write, is left alone.
    void look(DateTime now);

private:
    Database &m_db;
    QTimer m_timer;
    qint64 m_changes = 0;
    DateTime m_changedAt;
    bool m_checkpointed = false;
};
