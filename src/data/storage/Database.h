#pragma once

#include "DatabaseError.h"
#include "Statement.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct sqlite3;
class Database;
class TableSchema;

// Proof of an open write transaction; every write asks for one. A copy kept after its
// transaction ended is refused by every write.
class WriteTxn
{
public:
    Database &database() const { return *m_db; }

private:
    friend class Database;
    WriteTxn(Database *db, quint64 serial) : m_db(db), m_serial(serial) {}
    Database *m_db;
    quint64 m_serial;
};

// A cached prepared statement, reset and unbound when the handle goes away.
class StatementHandle
{
public:
    StatementHandle(Statement statement, bool *busy, bool owned);
    StatementHandle(StatementHandle &&other) noexcept;
    StatementHandle(const StatementHandle &) = delete;
    ~StatementHandle();

    Statement *operator->() { return &m_statement; }
    Statement &operator*() { return m_statement; }
    const Statement *operator->() const { return &m_statement; }
    const Statement &operator*() const { return m_statement; }

private:
    Statement m_statement;
    bool *m_busy;
    bool m_owned;
};

// How the user knows a collection and its properties, for the texts shown to them; a
// property without a label is named as stored.
struct DisplayNames
{
    QString collection;                 // "ventas"
    QHash<QString, QString> properties; // "syncId" → "código de sincronización"
};

// What Database::open asks of a file that exists already.
enum class OpenCheck {
    Basic,     // that SQLite reads its schema
    Header,    // also that it is not empty and its header is sound (databaseHeaderProblem)
    Integrity, // also that PRAGMA quick_check finds no damage in the whole file
};

// How long a statement waits for another connection's lock before it fails as busy.
inline constexpr int kBusyWaitMs = 5000;

// One open SQLite file: WAL, synchronous=NORMAL, no foreign keys, and no page cap below
// SQLite's own (a cap of 1 GiB would stop every sale after about 550,000 sales).
// A connection belongs to the thread that opened it, and SQLite takes no lock of its own for
// it (SQLITE_OPEN_NOMUTEX): each column read of a report would take and release one. A debug
// build fails at once when another thread uses it.
class Database
{
public:
    // Opens the file at path, creating it when missing; the file and its -wal and -shm files
    // are readable and writable only by their owner. A file that is not a database, or one
    // that cannot be opened or written, throws DatabaseError and is left untouched; with
    // OpenCheck::Header or Integrity, an existing file that fails the check throws
    // DamagedDatabase.
    static std::unique_ptr<Database> open(const QString &path, OpenCheck check = OpenCheck::Basic);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    QString path() const { return m_path; }

    // Finalises every statement and closes the file; every later use fails with a
    // DatabaseError. Refused while a write transaction or a statement is running.
    void close();
    bool isOpen() const { return m_db != nullptr; }
    // Opens the closed file at the same path again, in this same object, so that everything
    // holding it goes on working; the tables must be ensured again. Does nothing while open.
    // The file is one this process had open or has checked, so the basic check is the default.
    void reopen(OpenCheck check = OpenCheck::Basic);

    // Creates the table when missing, adds missing columns, creates missing indexes and drops
    // the indexes of ours that the schema no longer lists (files of older versions keep
    // opening, without the upkeep of an index no query uses). A unique index that stored
    // duplicates prevent is left for a later open, with a warning.
    void ensureTable(const TableSchema &schema, const DisplayNames &names = {});
    // The warnings of the open so far, in Spanish for the user: a unique index left for later
    // names its collection, property (as names gives them) and one duplicated value; the log
    // gets the table's and column's own names.
    const QStringList &openWarnings() const { return m_openWarnings; }
    bool hasTable(const QString &table) const { return m_tables.contains(table); }

    // Runs fn inside one write transaction: all its writes commit together, or, when fn
    // throws, none remains and the error reaches the caller. Transactions never nest, and none
    // starts while a SteppedWrite holds the file (WritesHeld). Actions queued with
    // afterCommit run once the COMMIT has succeeded.
    template<typename F>
    decltype(auto) write(F &&fn);
    bool isInWrite() const { return m_inWrite; }
    // Whether a SteppedWrite holds the file.
    bool areWritesHeld() const { return m_writesHeld.has_value(); }
    // Throws unless txn is the running transaction of this database.
    void requireWrite(const WriteTxn &txn) const;
    // Queues an action that runs once, in queued order, after txn's COMMIT succeeds; a
    // rollback drops it. Every queued action runs; the first one's error then reaches the
    // caller of write() although the transaction's writes are committed.
    void afterCommit(const WriteTxn &txn, std::function<void()> action);

    StatementHandle statement(const QString &sql);
    void exec(const QString &sql);

    // A consistent copy into a new owner-only file (VACUUM INTO with a bound path), made under
    // a temporary name (PartialFile) and renamed to targetPath once complete and on the disk;
    // an existing file is refused, and a failed copy leaves no file.
    void copyTo(const QString &targetPath);

    sqlite3 *handle() const { return m_db; }

private:
    friend class SteppedWrite;

    Database(sqlite3 *db, QString path);
    // Fails a debug build when the calling thread is not the one that opened the connection.
    void requireOwnThread() const;
    // Opens an existing file with SQLite, checks it when asked to and sets the connection up;
    // errors start with context.
    static std::unique_ptr<Database> connect(const QString &path, const QString &context,
                                             OpenCheck check);
    WriteTxn beginWrite();
    void commitWrite();
    void rollbackWrite() noexcept;
    void runAfterCommit();
    void finalizeAndClose() noexcept;
    void dropRetiredIndexes(const QString &table, const QSet<QString> &wanted);
    QString duplicatesWarning(const QString &table, const QString &property,
                              const DisplayNames &names);

    struct CachedStatement
    {
        struct sqlite3_stmt *stmt = nullptr;
        bool busy = false;
    };

    sqlite3 *m_db;
    QString m_path;
    Qt::HANDLE m_thread;
    QHash<QString, CachedStatement *> m_cache;
    QSet<QString> m_tables;
    QStringList m_openWarnings;
    std::vector<std::function<void()>> m_afterCommit;
    quint64 m_txnSerial = 0;
    bool m_inWrite = false;
    // While a SteppedWrite holds the file: the text every write of this connection is refused with.
    std::optional<QString> m_writesHeld;
};

template<typename F>
decltype(auto) Database::write(F &&fn)
{
    WriteTxn txn = beginWrite();
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<F, WriteTxn &>>) {
            fn(txn);
            commitWrite();
        } else {
            auto result = fn(txn);
            commitWrite();
            return result;
        }
    } catch (...) {
        rollbackWrite();
        throw;
    }
}
