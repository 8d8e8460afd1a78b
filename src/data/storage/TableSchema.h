#pragma once

#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

// How a property's value is kept in its column and compared in queries.
enum class ValueKind { Text, Integer, Real, Bool, DateTime, Json };

// What a NULL in a column reads back as. Absent: nothing, or a mark of absence (INT64_MIN,
// NaN) that compares with nothing. Zero: false, the epoch, an enumeration's first member.
// EmptyText: "". The last two hold NULL only in rows stored before the column existed.
enum class NullReading { Absent, Zero, EmptyText };

struct ColumnSchema
{
    QString name;
    ValueKind kind;
    NullReading nullReading = NullReading::Absent;
};

struct IndexSchema
{
    QString property;
    bool unique = false;
    // Only records that hold a value have an entry (WHERE the column IS NOT NULL): for a
    // property most records leave absent and that is looked up only by a value.
    bool presentOnly = false;
};

// The index's name in the file: "idx_<table>_<property>", "_present" after it for presentOnly.
QString indexName(const QString &table, const IndexSchema &index);

// The storage shape of one collection: one table, one column per property (in property-id
// order), an INTEGER PRIMARY KEY AUTOINCREMENT id, and single-column indexes.
class TableSchema
{
public:
    TableSchema(QString table, std::vector<ColumnSchema> columns, std::vector<IndexSchema> indexes);

    const QString &table() const { return m_table; }
    const std::vector<ColumnSchema> &columns() const { return m_columns; }
    const std::vector<IndexSchema> &indexes() const { return m_indexes; }
    // Column position of a property, or -1.
    int columnIndex(const QString &property) const;

    // Statements built once from the description.
    const QString &selectColumns() const { return m_selectColumns; } // "id", "a", "b" …
    const QString &insertSql() const { return m_insertSql; }         // without id
    const QString &upsertSql() const { return m_upsertSql; }         // with id, ON CONFLICT(id)
    // "SELECT "a" IS ?, "b" IS ? … WHERE id = ?": which stored values equal the given ones.
    const QString &unchangedSql() const { return m_unchangedSql; }
    // "UPDATE … SET" the given columns "WHERE id = ?", the id bound last; built once for each
    // set of columns (a large import updates the same few columns of every row).
    QString updateSql(const std::vector<int> &columns) const;

    static QString quoted(const QString &name);

private:
    QString m_table;
    std::vector<ColumnSchema> m_columns;
    std::vector<IndexSchema> m_indexes;
    QString m_selectColumns;
    QString m_insertSql;
    QString m_upsertSql;
    QString m_unchangedSql;
    struct UpdateStatements
    {
        std::mutex mutex;
        std::map<std::vector<int>, QString> texts;
    };
    std::shared_ptr<UpdateStatements> m_updates = std::make_shared<UpdateStatements>();
};
