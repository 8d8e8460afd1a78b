/*
 * Binds, runs and reads prepared SQLite statements, and turns failures into exceptions with
 * Spanish text. A caller binds, calls step until it returns false, then resets before the next
 * run. Errors are read back from the connection, so throwSqliteError must run before another call
 * there replaces them.
 */
#include "Statement.h"

#include "DatabaseError.h"

#include <QStringEncoder>

#include <sqlite3.h>

#include <cmath>
#include <vector>

namespace {

// The user's words for the failures that reach users most, or empty.
QString spanishCause(int code)
{
    // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff gives 5,
    // SQLITE_BUSY, so extended variants get the same words.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("La base de datos está en uso por otro programa");
    case SQLITE_FULL:
        return QStringLiteral("No hay espacio en el disco");
    case SQLITE_READONLY:
        return QStringLiteral("La base de datos es de solo lectura");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("La base de datos está dañada");
    default:
        return {};
    }
}

} // namespace

QString sqliteErrorText(sqlite3 *db, int rc)
{
    const QString text = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    const QString cause = spanishCause(db ? sqlite3_extended_errcode(db) : rc);
    return cause.isEmpty() ? text : cause + QStringLiteral(": ") + text;
}

void throwSqliteError(sqlite3 *db, int rc, const QString &context)
{
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    // Needs the extended code, as plain SQLITE_CONSTRAINT also covers NOT NULL and foreign key
    // failures. "UNIQUE constraint failed: Item.code" yields "Item.code".
    if (extended == SQLITE_CONSTRAINT_UNIQUE || extended == SQLITE_CONSTRAINT_PRIMARYKEY) {
        // SQLite names the column as "Table.column" after the colon.
        const QString index =
            QString::fromUtf8(sqlite3_errmsg(db)).section(QLatin1Char(':'), 1).trimmed();
        throw UniqueViolation(index,
                              QStringLiteral("Ya existe otro registro con el mismo valor (%1).")
                                  .arg(index));
    }
    const QString text = sqliteErrorText(db, rc);
    throw DatabaseError(context.isEmpty() ? text : context + QStringLiteral(": ") + text);
}

void Statement::bindNull(int index)
{
    sqlite3_bind_null(m_stmt, index);
}

void Statement::bindInt(int index, qint64 value)
{
    sqlite3_bind_int64(m_stmt, index, value);
}

void Statement::bindDouble(int index, double value)
{
    // NaN is stored as NULL, which doubleValue reads back as 0.0, so a reader must ask isNull to
    // tell the two apart.
    if (std::isnan(value))
        sqlite3_bind_null(m_stmt, index);
    else
        sqlite3_bind_double(m_stmt, index, value);
}

void Statement::bindText(int index, const QString &value)
{
    // Encoded into one buffer kept across calls, as SQLite copies the text it is given: a large
    // write binds millions of texts. The buffer is never empty, so "" stays an empty text.
    thread_local QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    thread_local std::vector<char> buffer;
    const size_t needed = size_t(encoder.requiredSpace(value.size())) + 1;
    if (buffer.size() < needed)
        buffer.resize(needed);
    const char *end = encoder.appendToBuffer(buffer.data(), value);
    // SQLITE_TRANSIENT is required: the next bindText on this thread overwrites the buffer while
    // this text is still bound.
    sqlite3_bind_text(m_stmt, index, buffer.data(), int(end - buffer.data()), SQLITE_TRANSIENT);
}

void Statement::bindText(int index, const QByteArray &utf8)
{
    sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Resetting first keeps a failed statement from staying active; sqlite3_reset repeats the
    // step's error, so m_db still holds it for the throw.
    sqlite3_reset(m_stmt);
    throwSqliteError(m_db, rc);
}

void Statement::reset()
{
    // sqlite3_reset alone keeps the bindings; clearing them makes a parameter left unbound in the
    // next run NULL instead of its old value.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

qint64 Statement::intValue(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

double Statement::doubleValue(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

QString Statement::textValue(int column) const
{
    // Text before bytes: sqlite3_column_text may convert the value to UTF-8, and the count must
    // describe the converted form. NULL gives a null pointer and 0 bytes.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column));
}

QByteArray Statement::rawText(int column) const
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return QByteArray::fromRawData(text, sqlite3_column_bytes(m_stmt, column));
}

QByteArrayView Statement::textView(int column) const
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return text ? QByteArrayView(text, sqlite3_column_bytes(m_stmt, column)) : QByteArrayView();
}
