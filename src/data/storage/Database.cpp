#include "Database.h"

#include "DatabaseHeader.h"
#include "PartialFile.h"
#include "TableSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <QThread>

#include <optional>

#include <exception>

#include <sqlite3.h>

namespace {

// Case-insensitive comparison for texts beyond ASCII, for conditions that ignore letter case.
int compareIgnoringCase(void *, int lengthA, const void *a, int lengthB, const void *b)
{
    const QString textA = QString::fromUtf8(static_cast<const char *>(a), lengthA);
    const QString textB = QString::fromUtf8(static_cast<const char *>(b), lengthB);
    return textA.compare(textB, Qt::CaseInsensitive);
}

QString sqlType(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Text:
    case ValueKind::Json:
        return QStringLiteral("TEXT");
    case ValueKind::Real:
        return QStringLiteral("REAL");
    case ValueKind::Integer:
    case ValueKind::Bool:
    case ValueKind::DateTime:
        break;
    }
    return QStringLiteral("INTEGER");
}

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

// Makes an empty file that only its owner may read and write: SQLite takes it as a new
// database and gives the -wal and -shm files it makes the same mode. Throws, after context,
// "no existe la carpeta …" or, for a folder that admits no new file, readOnlyFolder followed
// by the system's reason.
void createOwnerOnlyFile(const QString &path, const QString &context,
                         const QString &readOnlyFolder)
{
    const QDir folder = QFileInfo(path).absoluteDir();
    if (!folder.exists()) {
        throw DatabaseError(
            QStringLiteral("%1: no existe la carpeta %2").arg(context, folder.path()));
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly)) {
        throw DatabaseError(
            QStringLiteral("%1: %2 (%3)").arg(context, readOnlyFolder, file.errorString()));
    }
}

[[noreturn]] void throwDamaged(const QString &context, const QString &cause)
{
    throw DamagedDatabase(context + QStringLiteral(": ") + cause, cause);
}

// Runs a statement that reads the file and returns what it found wrong: SQLite's text when
// the file is not a database or is damaged, or the first problem that a check reports
// (anything but "ok"); empty when nothing. Other failures throw.
QString damageFound(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    QString found;
    QString failure;
    if (rc == SQLITE_ROW && sqlite3_column_type(stmt, 0) == SQLITE_TEXT) {
        found = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        if (found == QLatin1String("ok"))
            found.clear();
    } else if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        const int primary = sqlite3_extended_errcode(db) & 0xff;
        if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
            found = QString::fromUtf8(sqlite3_errmsg(db));
        else
            failure = sqliteErrorText(db, rc);
    }
    sqlite3_finalize(stmt);
    if (!failure.isEmpty())
        throw DatabaseError(failure);
    return found;
}

} // namespace

StatementHandle::StatementHandle(Statement statement, bool *busy, bool owned)
    : m_statement(statement), m_busy(busy), m_owned(owned)
{
}

StatementHandle::StatementHandle(StatementHandle &&other) noexcept
    : m_statement(other.m_statement), m_busy(other.m_busy), m_owned(other.m_owned)
{
    other.m_busy = nullptr;
    other.m_owned = false;
    other.m_statement = Statement(nullptr, nullptr);
}

StatementHandle::~StatementHandle()
{
    if (!m_statement.handle())
        return;
    if (m_owned) {
        sqlite3_finalize(m_statement.handle());
        return;
    }
    m_statement.reset();
    if (m_busy)
        *m_busy = false;
}

std::unique_ptr<Database> Database::open(const QString &path, OpenCheck check)
{
    const QString context = QStringLiteral("No se pudo abrir la base de datos %1").arg(path);
    const QFileInfo info(path);
    if (info.isDir())
        throw DatabaseError(context + QStringLiteral(": la ruta es una carpeta"));
    const bool created = !info.exists();
    const OpenCheck existing = created ? OpenCheck::Basic : check;
    // SQLite would take an empty file for a new database; only a missing one is new.
    if (existing != OpenCheck::Basic && info.size() == 0)
        throwDamaged(context, QStringLiteral("el archivo está vacío"));
    if (existing != OpenCheck::Basic) {
        if (const QString problem = databaseHeaderProblem(path); !problem.isEmpty())
            throwDamaged(context, problem);
    }
    if (created)
        createOwnerOnlyFile(path, context, sqliteErrorText(nullptr, SQLITE_READONLY));
    try {
        std::unique_ptr<Database> db = connect(path, context, existing);
        // Files of older versions, and the -wal and -shm files they left, are tightened too:
        // they hold PIN and password hashes.
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
            if (QFileInfo::exists(path + suffix))
                QFile::setPermissions(path + suffix, kOwnerOnly);
        }
        return db;
    } catch (...) {
        // A failed open leaves no empty file behind that would read as a new profile.
        if (created)
            QFile::remove(path);
        throw;
    }
}

std::unique_ptr<Database> Database::connect(const QString &path, const QString &context,
                                            OpenCheck check)
{
    // SQLite counts every allocation under a global mutex unless told not to before its first
    // use; nothing here reads those counts, and a large import allocates millions of times.
    static const int memoryStatus = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    Q_UNUSED(memoryStatus);
    sqlite3 *raw = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString text = sqliteErrorText(raw, rc);
        sqlite3_close(raw);
        throw DatabaseError(context + QStringLiteral(": ") + text);
    }
    std::unique_ptr<Database> db(new Database(raw, path));
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyWaitMs);
    try {
        // Reading the schema and checking come first: a file that is not a database, or a
        // damaged one, fails here, before anything is written to it.
        if (check != OpenCheck::Basic) {
            const QString schema = damageFound(raw, "SELECT count(*) FROM sqlite_master");
            if (!schema.isEmpty()) {
                throwDamaged(context, QStringLiteral("el archivo no es una base de datos SQLite "
                                                     "válida (%1)").arg(schema));
            }
            const QString pages = check == OpenCheck::Integrity
                                      ? damageFound(raw, "PRAGMA quick_check(1)")
                                      : QString();
            if (!pages.isEmpty()) {
                throwDamaged(context, QStringLiteral("la verificación de integridad encontró "
                                                     "daños (%1)").arg(pages));
            }
        } else {
            db->exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        }
        // A file that cannot be written is refused now rather than at the first sale.
        if (sqlite3_db_readonly(raw, "main") == 1)
            throw DatabaseError(sqliteErrorText(nullptr, SQLITE_READONLY));
        db->exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        db->exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        db->exec(QStringLiteral("PRAGMA foreign_keys=OFF"));
        // Reads straight from the mapped file and a larger page cache keep look-ups fast.
        db->exec(QStringLiteral("PRAGMA mmap_size=268435456"));
        db->exec(QStringLiteral("PRAGMA cache_size=-32768"));
    } catch (const DamagedDatabase &) {
        throw;
    } catch (const DatabaseError &error) {
        throw DatabaseError(context + QStringLiteral(": ") + error.message());
    }
    sqlite3_create_collation_v2(raw, "NOCASE_UNICODE", SQLITE_UTF8, nullptr,
                                &compareIgnoringCase, nullptr);
    return db;
}

Database::Database(sqlite3 *db, QString path)
    : m_db(db), m_path(std::move(path)), m_thread(QThread::currentThreadId())
{
}

void Database::requireOwnThread() const
{
    Q_ASSERT_X(QThread::currentThreadId() == m_thread, "Database",
               "a connection is used only by the thread that opened it");
}

Database::~Database()
{
    finalizeAndClose();
}

void Database::close()
{
    requireOwnThread();
    if (!m_db)
        return;
    if (m_inWrite || m_writesHeld) {
        throw DatabaseError(QStringLiteral("No se puede cerrar la base de datos durante una "
                                           "transacción de escritura."));
    }
    for (const CachedStatement *cached : std::as_const(m_cache)) {
        if (cached->busy)
            throw DatabaseError(
                QStringLiteral("No se puede cerrar la base de datos mientras se lee."));
    }
    finalizeAndClose();
}

void Database::reopen(OpenCheck check)
{
    if (m_db)
        return;
    std::unique_ptr<Database> fresh =
        connect(m_path, QStringLiteral("No se pudo abrir la base de datos %1").arg(m_path), check);
    m_db = std::exchange(fresh->m_db, nullptr);
    m_tables.clear();
    m_openWarnings.clear();
}

void Database::finalizeAndClose() noexcept
{
    for (CachedStatement *cached : std::as_const(m_cache)) {
        sqlite3_finalize(cached->stmt);
        delete cached;
    }
    m_cache.clear();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

StatementHandle Database::statement(const QString &sql)
{
    requireOwnThread();
    if (!m_db)
        throw DatabaseError(QStringLiteral("La base de datos %1 está cerrada.").arg(m_path));
    CachedStatement *&cached = m_cache[sql];
    if (!cached)
        cached = new CachedStatement;
    const bool reusable = cached->stmt && !cached->busy;
    if (reusable) {
        cached->busy = true;
        return StatementHandle(Statement(m_db, cached->stmt), &cached->busy, false);
    }
    sqlite3_stmt *stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()),
                                      SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK)
        throwSqliteError(m_db, rc);
    if (!cached->stmt) {
        cached->stmt = stmt;
        cached->busy = true;
        return StatementHandle(Statement(m_db, stmt), &cached->busy, false);
    }
    // The cached one is in use further up the stack: this one lives only for this call.
    return StatementHandle(Statement(m_db, stmt), nullptr, true);
}

void Database::exec(const QString &sql)
{
    StatementHandle handle = statement(sql);
    while (handle->step()) {
    }
}

void Database::ensureTable(const TableSchema &schema, const DisplayNames &names)
{
    const QString table = TableSchema::quoted(schema.table());
    QStringList columns{QStringLiteral("\"id\" INTEGER PRIMARY KEY AUTOINCREMENT")};
    for (const ColumnSchema &column : schema.columns())
        columns << TableSchema::quoted(column.name) + QLatin1Char(' ') + sqlType(column.kind);
    exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
             .arg(table, columns.join(QStringLiteral(", "))));

    QSet<QString> present;
    {
        StatementHandle info = statement(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        while (info->step())
            present.insert(info->textValue(1));
    }
    for (const ColumnSchema &column : schema.columns()) {
        if (!present.contains(column.name)) {
            exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                     .arg(table, TableSchema::quoted(column.name), sqlType(column.kind)));
        }
    }
    QSet<QString> wanted;
    for (const IndexSchema &index : schema.indexes())
        wanted.insert(indexName(schema.table(), index));
    dropRetiredIndexes(schema.table(), wanted);
    for (const IndexSchema &index : schema.indexes()) {
        const QString name = TableSchema::quoted(indexName(schema.table(), index));
        const QString column = TableSchema::quoted(index.property);
        try {
            exec(QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)%5")
                     .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), name, table, column,
                          index.presentOnly ? QStringLiteral(" WHERE %1 IS NOT NULL").arg(column)
                                            : QString()));
        } catch (const UniqueViolation &) {
            // A file from before the index holds duplicates: the collection still opens,
            // nothing is deleted, and the next open tries again.
            m_openWarnings << duplicatesWarning(schema.table(), index.property, names);
        }
    }
    m_tables.insert(schema.table());
}

void Database::dropRetiredIndexes(const QString &table, const QSet<QString> &wanted)
{
    QStringList retired;
    {
        StatementHandle indexes = statement(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ?"));
        indexes->bindText(1, table);
        const QString ours = QStringLiteral("idx_%1_").arg(table);
        while (indexes->step()) {
            const QString name = indexes->textValue(0);
            if (name.startsWith(ours) && !wanted.contains(name))
                retired << name;
        }
    }
    for (const QString &name : std::as_const(retired))
        exec(QStringLiteral("DROP INDEX IF EXISTS %1").arg(TableSchema::quoted(name)));
}

QString Database::duplicatesWarning(const QString &table, const QString &property,
                                    const DisplayNames &names)
{
    const QString column = TableSchema::quoted(property);
    StatementHandle repeated = statement(QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL "
                                                        "GROUP BY %1 HAVING COUNT(*) > 1 LIMIT 1")
                                             .arg(column, TableSchema::quoted(table)));
    const QString value = repeated->step() ? repeated->textValue(0) : QString();
    qWarning("Unique index %s.%s left for a later open: value \"%s\" is stored more than once",
             qPrintable(table), qPrintable(property), qPrintable(value));
    const QString collection = names.collection.isEmpty() ? table : names.collection;
    return QStringLiteral("Hay varios registros de %1 con %2 «%3»: el control de valores repetidos "
                          "queda pendiente hasta que los corrijas y vuelvas a abrir el perfil.")
        .arg(collection, names.properties.value(property, property), value);
}

void Database::requireWrite(const WriteTxn &txn) const
{
    if (!m_inWrite || txn.m_db != this || txn.m_serial != m_txnSerial)
        throw DatabaseError(QStringLiteral("Escritura fuera de una transacción de escritura."));
}

void Database::afterCommit(const WriteTxn &txn, std::function<void()> action)
{
    requireWrite(txn);
    m_afterCommit.push_back(std::move(action));
}

WriteTxn Database::beginWrite()
{
    if (m_inWrite)
        throw DatabaseError(QStringLiteral("Las transacciones de escritura no se pueden anidar."));
    if (m_writesHeld)
        throw WritesHeld(*m_writesHeld);
    exec(QStringLiteral("BEGIN IMMEDIATE"));
    m_inWrite = true;
    return WriteTxn(this, ++m_txnSerial);
}

void Database::commitWrite()
{
    exec(QStringLiteral("COMMIT"));
    m_inWrite = false;
    runAfterCommit();
}

void Database::runAfterCommit()
{
    const std::vector<std::function<void()>> actions = std::exchange(m_afterCommit, {});
    std::optional<QString> firstError;
    for (const std::function<void()> &action : actions) {
        try {
            action();
        } catch (const DatabaseError &error) {
            if (!firstError)
                firstError = error.message();
        } catch (const std::exception &error) {
            if (!firstError)
                firstError = QString::fromUtf8(error.what());
        }
    }
    if (firstError)
        throw AfterCommitError(*firstError);
}

void Database::rollbackWrite() noexcept
{
    m_afterCommit.clear();
    if (!m_inWrite)
        return;
    // A failed COMMIT may already have ended the transaction; ROLLBACK then has nothing to do.
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_inWrite = false;
}

void Database::copyTo(const QString &targetPath)
{
    const QString context =
        QStringLiteral("No se pudo copiar la base de datos a %1").arg(targetPath);
    if (QFileInfo::exists(targetPath))
        throw DatabaseError(context + QStringLiteral(": el archivo ya existe"));
    try {
        // VACUUM INTO fills the empty, owner-only file; the copy takes the target's name only
        // once complete.
        PartialFile copy(targetPath);
        {
            StatementHandle vacuum = statement(QStringLiteral("VACUUM INTO ?"));
            vacuum->bindText(1, copy.path());
            vacuum->step();
        }
        copy.commit();
    } catch (const DatabaseError &error) {
        throw DatabaseError(context + QStringLiteral(": ") + error.message());
    }
}
