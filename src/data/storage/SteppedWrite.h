#pragma once

#include "Database.h"

#include <memory>
#include <optional>

// One write transaction that stays open while its writer returns to the event loop between
// steps, for a write too large to keep the window waiting (a catalogue import). It runs on a
// second connection to the same file: readers of the main connection see none of it until it
// commits, and while it is open every write of the main connection is refused at once
// (WritesHeld with busyText), so no other write can fall inside it or wait on its lock. Its
// steps commit together; a step that throws, or an end without commit(), keeps none of them.
// The commit leaves what it wrote in the log (-wal): the writer checkpoints the main connection
// after a return to the event loop, else the main connection's next commit does.
class SteppedWrite
{
public:
    // Begins the transaction; refused while main is in a write or already held.
    SteppedWrite(Database &main, const QString &busyText);
    ~SteppedWrite();
    SteppedWrite(const SteppedWrite &) = delete;
    SteppedWrite &operator=(const SteppedWrite &) = delete;

    // Runs fn(WriteTxn &) inside the transaction. When fn throws, everything written so far is
    // rolled back, the transaction ends, and the error reaches the caller.
    template<typename F>
    decltype(auto) step(F &&fn);
    // Commits every step; the actions the steps queued with afterCommit run after it. The main
    // connection may write again, and reads what was written.
    void commit();
    bool isOpen() const { return m_txn.has_value(); }

private:
    void requireOpen() const;
    // Rolls back what is not committed and lets the main connection write again.
    void end() noexcept;

    Database &m_main;
    std::unique_ptr<Database> m_connection;
    std::optional<WriteTxn> m_txn;
};

template<typename F>
decltype(auto) SteppedWrite::step(F &&fn)
{
    requireOpen();
    try {
        return fn(*m_txn);
    } catch (...) {
        end();
        throw;
    }
}
