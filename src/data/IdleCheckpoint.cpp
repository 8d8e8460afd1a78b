#include "IdleCheckpoint.h"

#include "data/storage/Database.h"

#include <QScopeGuard>
#include <QtGlobal>

#include <sqlite3.h>

bool checkpointAndTruncate(Database &db)
{
    StatementHandle result = db.statement(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    // Another connection's reader or writer makes it give up at once rather than stop the
    // window while it waits.
    sqlite3_busy_timeout(db.handle(), 0);
    const auto restoreWait = qScopeGuard([&db] { sqlite3_busy_timeout(db.handle(), kBusyWaitMs); });
    // One row: whether it was held back, the -wal's frames, the frames written back.
    return result->step() && result->intValue(0) == 0;
}

IdleCheckpoint::IdleCheckpoint(Database &db, QObject *parent)
    : QObject(parent),
      m_db(db),
      m_changes(db.isOpen() ? sqlite3_total_changes64(db.handle()) : 0),
      m_changedAt(DateTime::now())
{
    m_timer.setInterval(std::chrono::minutes(1));
    connect(&m_timer, &QTimer::timeout, this, [this] { look(DateTime::now()); });
    m_timer.start();
}

void IdleCheckpoint::look(DateTime now)
{
    if (!m_db.isOpen() || m_db.isInWrite() || m_db.areWritesHeld())
        return;
    const qint64 changes = sqlite3_total_changes64(m_db.handle());
    if (changes != m_changes) {
        m_changes = changes;
        m_changedAt = now;
        m_checkpointed = false;
        return;
    }
    const qint64 quietUs = std::chrono::duration_cast<std::chrono::microseconds>(kQuiet).count();
    if (m_checkpointed || now < m_changedAt.addMicroseconds(quietUs))
        return;
    try {
        m_checkpointed = checkpointAndTruncate(m_db);
    } catch (const DatabaseError &error) {
        qWarning("Checkpoint of %s failed: %s", qPrintable(m_db.path()),
                 qPrintable(error.message()));
    }
}
