#include "SteppedWrite.h"

SteppedWrite::SteppedWrite(Database &main, const QString &busyText) : m_main(main)
{
    if (main.m_inWrite)
        throw DatabaseError(QStringLiteral("Las transacciones de escritura no se pueden anidar."));
    if (main.m_writesHeld)
        throw WritesHeld(*main.m_writesHeld);
    m_connection = Database::connect(
        main.path(), QStringLiteral("No se pudo abrir la base de datos %1").arg(main.path()),
        OpenCheck::Basic);
    // The same file: the tables the main connection ensured are there.
    m_connection->m_tables = main.m_tables;
    // Room (up to 256 MiB) for the pages a large import changes, so they are not spilled to the
    // log before the commit.
    m_connection->exec(QStringLiteral("PRAGMA cache_size=-262144"));
    // Its commit only appends to the log; writing the log back into the file is left to the
    // writer (or to the main connection's next commit), so the window paints in between.
    m_connection->exec(QStringLiteral("PRAGMA wal_autocheckpoint=0"));
    m_txn.emplace(m_connection->beginWrite());
    main.m_writesHeld = busyText;
}

SteppedWrite::~SteppedWrite()
{
    end();
}

void SteppedWrite::requireOpen() const
{
    if (!m_txn)
        throw DatabaseError(QStringLiteral("La escritura por pasos ya terminó."));
}

void SteppedWrite::commit()
{
    requireOpen();
    try {
        m_connection->commitWrite();
    } catch (...) {
        // A failed COMMIT keeps nothing; after an AfterCommitError the writes are kept.
        end();
        throw;
    }
    end();
}

void SteppedWrite::end() noexcept
{
    if (!m_connection)
        return;
    m_connection->rollbackWrite();
    m_connection.reset();
    m_txn.reset();
    m_main.m_writesHeld.reset();
}
