#pragma once

#include "data/storage/Database.h"
#include "data/storage/DateTime.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class IdleCheckpoint;

// Holds the open database of the current profile for the life of the process.
class AppDatabase
{
public:
    AppDatabase();
    ~AppDatabase();
    static AppDatabase &instance();

    // Opens Documents/pos_<id>.sqlite with every registered collection and runs the
    // one-time product migration. Only a missing file is created, under a temporary name until
    // it holds its schema (createDatabaseFile). An existing one that is empty, not a database
    // or damaged is left as it is and refused with DamagedDatabase ("La base de datos del
    // perfil está dañada o no es válida: " and the cause), except the empty file that a
    // creation cut short left (no -wal, never opened here, not older than listedAt, the time
    // of the profile's entry): that one is created again, with a warning. A second call does
    // nothing; a failed one leaves the holder unopened, throws the error, and may be retried.
    // The whole file is checked (PRAGMA quick_check) only when needsFullCheck asks for it,
    // otherwise its header and schema. A successful open is recorded (recordDatabaseOpen), and
    // the database is checkpointed after each quiet spell (IdleCheckpoint) until the close.
    void openProfileDatabase(const QString &profileId,
                             const std::optional<DateTime> &listedAt = std::nullopt);
    bool isOpened() const { return m_opened; }
    // The id given to the open that succeeded; empty while unopened.
    QString profileId() const { return m_opened ? m_profileId : QString(); }
    // The open database; throws DatabaseError before a successful open.
    Database &database() const;
    // What the open mended or could not settle but did not stop it (an empty file created
    // again, Database::openWarnings), for start-up to show; empty while unopened.
    QStringList openWarnings() const;
    // The program's normal end: writes the -wal back into the file (checkpointAndTruncate) and
    // records the close (recordDatabaseClose), so that the next start need not read the whole
    // file; a failure is logged and leaves the next open to read it. The database stays open
    // for what ends after it. Nothing happens while unopened.
    void endSession();
    // The same end, then closes the database (see Database::close) and returns the holder to
    // unopened, so a later open may follow. A closed database stays allocated: whoever still holds it gets
    // an error on use rather than a dangling reference. Nothing happens while unopened.
    void close();

private:
    // endSession's work; a failure is logged.
    void endOfSession();

    std::unique_ptr<Database> m_database;
    std::unique_ptr<IdleCheckpoint> m_idleCheckpoint;
    std::vector<std::unique_ptr<Database>> m_closed;
    QString m_profileId;
    QStringList m_warnings; // the holder's own, told before the database's
    bool m_opened = false;
};

// The process's holder, as used by start-up and every repository.
void openProfileDatabase(const QString &profileId,
                         const std::optional<DateTime> &listedAt = std::nullopt);
Database &appDatabase();
