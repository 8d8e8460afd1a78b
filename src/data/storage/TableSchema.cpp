/*
 * Builds a table's SQL from its column list. The fixed statements are made once in the
 * constructor; updateSql makes one text per column list on first use and keeps it under a mutex.
 * Placeholders follow column order, so values must be bound in that order.
 */
#include "TableSchema.h"

#include <QStringList>

TableSchema::TableSchema(QString table, std::vector<ColumnSchema> columns,
                         std::vector<IndexSchema> indexes)
    : m_table(std::move(table)), m_columns(std::move(columns)), m_indexes(std::move(indexes))
{
    QStringList names;
    QStringList placeholders;
    QStringList updates;
    QStringList comparisons;
    for (const ColumnSchema &column : m_columns) {
        const QString name = quoted(column.name);
        names << name;
        placeholders << QStringLiteral("?");
        updates << name + QStringLiteral(" = excluded.") + name;
        // IS rather than =, because NULL = NULL yields NULL while NULL IS NULL yields 1.
        comparisons << name + QStringLiteral(" IS ?");
    }
    const QString table_ = quoted(m_table);
    m_selectColumns = QStringLiteral("\"id\", ") + names.join(QStringLiteral(", "));
    m_insertSql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table_, names.join(QStringLiteral(", ")),
                           placeholders.join(QStringLiteral(", ")));
    // The id is bound first here, but last in the unchanged and update statements.
    m_upsertSql = QStringLiteral("INSERT INTO %1 (\"id\", %2) VALUES (?, %3) "
                                 "ON CONFLICT(\"id\") DO UPDATE SET %4")
                      .arg(table_, names.join(QStringLiteral(", ")),
                           placeholders.join(QStringLiteral(", ")),
                           updates.join(QStringLiteral(", ")));
    // Returns one row with a 1 or 0 per column, or no row when the id does not exist.
    m_unchangedSql = QStringLiteral("SELECT %1 FROM %2 WHERE \"id\" = ?")
                         .arg(comparisons.join(QStringLiteral(", ")), table_);
}

QString TableSchema::updateSql(const std::vector<int> &columns) const
{
    const std::lock_guard<std::mutex> lock(m_updates->mutex);
    // The list's order is part of the key: {0, 2} and {2, 0} get separate texts, as their
    // placeholders differ in order. An empty text means not built yet.
    QString &text = m_updates->texts[columns];
    if (text.isEmpty()) {
        QStringList sets;
        for (int column : columns)
            sets << quoted(m_columns[size_t(column)].name) + QStringLiteral(" = ?");
        text = QStringLiteral("UPDATE %1 SET %2 WHERE \"id\" = ?")
                   .arg(quoted(m_table), sets.join(QStringLiteral(", ")));
    }
    return text;
}

QString indexName(const QString &table, const IndexSchema &index)
{
    // Table Item with property code gives idx_Item_code, or idx_Item_code_present, so both kinds
    // can exist on one property.
    return QStringLiteral("idx_%1_%2%3")
        .arg(table, index.property, index.presentOnly ? QStringLiteral("_present") : QString());
}

int TableSchema::columnIndex(const QString &property) const
{
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].name == property)
            return int(i);
    }
    return -1;
}

QString TableSchema::quoted(const QString &name)
{
    // Doubles inner quotes, so a"b becomes "a""b" and stays one identifier.
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\""))
           + QLatin1Char('"');
}
