#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement: bind by 1-based index, step, read by 0-based column.
class Statement
{
public:
    Statement(sqlite3 *db, sqlite3_stmt *stmt) : m_db(db), m_stmt(stmt) {}

    void bindNull(int index);
    void bindInt(int index, qint64 value);
    void bindDouble(int index, double value);
    void bindText(int index, const QString &value);
    void bindText(int index, const QByteArray &utf8);

    // Advances to the next row; false when done. Failures throw DatabaseError (or UniqueViolation).
    bool step();
    void reset();

    bool isNull(int column) const;
    qint64 intValue(int column) const;
    double doubleValue(int column) const;
    QString textValue(int column) const;
    // The UTF-8 bytes of a text column, valid until the next step or reset.
    QByteArray rawText(int column) const;
    // The same bytes as SQLite holds them, with no copy, valid until the next step or reset; a
    // null view for NULL, an empty one that is not null for an empty text. One read fewer for
    // NULL than textValue or rawText: in serialized mode each takes the connection's lock.
    QByteArrayView textView(int column) const;

    sqlite3_stmt *handle() const { return m_stmt; }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt;
};

// SQLite's text of the last error on db (of rc when db is null), after the Spanish words for
// a busy, full, read-only or damaged database.
QString sqliteErrorText(sqlite3 *db, int rc);
// Throws the DatabaseError that matches SQLite's last error on db.
[[noreturn]] void throwSqliteError(sqlite3 *db, int rc, const QString &context = {});
