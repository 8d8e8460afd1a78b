#pragma once

#include "Database.h"
#include "QueryExpression.h"
#include "RecordDescription.h"

#include <QList>
#include <QStringList>

#include <optional>
#include <vector>

// A column's value as stored: null, integer, real or text.
QVariant storedColumnValue(const Statement &statement, int column);

// A query over one collection: conditions, and/or, groups and orders, then all records,
// the first one, or their number. Named steps (filter…, sort…) take a query and return it.
template<typename R>
class Query
{
public:
    explicit Query(Database &db)
        : m_db(&db), m_description(&recordDescription<R>()),
          m_expression(&m_description->schema()) {}

    Query &where(const QueryCondition &condition)
    {
        m_expression.add(condition);
        return *this;
    }
    // The next condition or group joins the one before with OR instead of AND.
    Query &orElse()
    {
        m_expression.markOr();
        return *this;
    }
    // Conditions built by fill(Query&) inside parentheses.
    template<typename F>
    Query &group(F &&fill)
    {
        Query inner(*m_db);
        fill(inner);
        m_expression.addGroup(inner.m_expression);
        return *this;
    }
    Query &orderBy(const QString &property, SortDirection direction = SortDirection::Ascending)
    {
        m_expression.addOrder({property, direction});
        return *this;
    }

    // all() and first() read only the id and these properties; the records' other
    // properties keep their absent-value defaults. An unknown property throws DatabaseError.
    Query &onlyProperties(const QStringList &properties)
    {
        m_only.clear();
        QStringList columns{QStringLiteral("\"id\"")};
        for (const QString &property : properties) {
            const int column = m_description->schema().columnIndex(property);
            if (column < 0)
                throw DatabaseError(QStringLiteral("Propiedad desconocida: ") + property);
            m_only.push_back(column);
            columns << TableSchema::quoted(property);
        }
        m_onlyColumns = columns.join(QStringLiteral(", "));
        return *this;
    }

    QList<R> all() const
    {
        QList<R> records;
        forEach([&records](R &&record) { records.append(std::move(record)); });
        return records;
    }

    // Hands each matching record to fn(R &&) as it is read, in the order all() gives, with no
    // list of them all.
    template<typename F>
    void forEach(F &&fn) const
    {
        std::vector<QueryValue> values;
        StatementHandle statement = m_db->statement(selectSql() + m_expression.sql(true, values));
        QueryExpression::bind(*statement, values);
        while (statement->step())
            fn(readRow(*statement));
    }

    std::optional<R> first() const
    {
        std::vector<QueryValue> values;
        StatementHandle statement = m_db->statement(selectSql() + m_expression.sql(true, values)
                                                    + QStringLiteral(" LIMIT 1"));
        QueryExpression::bind(*statement, values);
        if (!statement->step())
            return std::nullopt;
        return readRow(*statement);
    }

    qint64 count() const
    {
        std::vector<QueryValue> values;
        StatementHandle statement = m_db->statement(
            QStringLiteral("SELECT COUNT(*) FROM ")
            + TableSchema::quoted(m_description->schema().table()) + m_expression.sql(false, values));
        QueryExpression::bind(*statement, values);
        statement->step();
        return statement->intValue(0);
    }

    // The distinct stored values of a property over the matching records, nulls left out, in
    // no set order; over an indexed property SQLite reads only the index.
    QList<QVariant> distinctValues(const QString &property) const
    {
        const TableSchema &schema = m_description->schema();
        if (schema.columnIndex(property) < 0)
            throw DatabaseError(QStringLiteral("Propiedad desconocida: ") + property);
        std::vector<QueryValue> values;
        StatementHandle statement =
            m_db->statement(QStringLiteral("SELECT DISTINCT ") + TableSchema::quoted(property)
                            + QStringLiteral(" FROM ") + TableSchema::quoted(schema.table())
                            + m_expression.sql(false, values));
        QueryExpression::bind(*statement, values);
        QList<QVariant> found;
        while (statement->step()) {
            const QVariant value = storedColumnValue(*statement, 0);
            if (!value.isNull())
                found.append(value);
        }
        return found;
    }

    // The distinct text elements of a list property (stored as a JSON array) over the
    // matching records, in no set order. A property of another kind throws DatabaseError.
    QStringList distinctElements(const QString &property) const
    {
        const TableSchema &schema = m_description->schema();
        const int column = schema.columnIndex(property);
        if (column < 0 || schema.columns()[size_t(column)].kind != ValueKind::Json)
            throw DatabaseError(QStringLiteral("La propiedad %1 no es una lista.").arg(property));
        std::vector<QueryValue> values;
        StatementHandle statement = m_db->statement(
            QStringLiteral("SELECT DISTINCT e.value FROM (SELECT ") + TableSchema::quoted(property)
            + QStringLiteral(" AS list FROM ") + TableSchema::quoted(schema.table())
            + m_expression.sql(false, values)
            + QStringLiteral(") AS r, json_each(r.list) AS e WHERE e.type = 'text'"));
        QueryExpression::bind(*statement, values);
        QStringList elements;
        while (statement->step())
            elements.append(statement->textValue(0));
        return elements;
    }

private:
    QString selectSql() const
    {
        const TableSchema &schema = m_description->schema();
        return QStringLiteral("SELECT ") + (m_only.empty() ? schema.selectColumns() : m_onlyColumns)
               + QStringLiteral(" FROM ") + TableSchema::quoted(schema.table());
    }
    R readRow(const Statement &statement) const
    {
        return m_only.empty() ? m_description->read(statement)
                              : m_description->readProperties(statement, m_only);
    }

    Database *m_db;
    const RecordDescription<R> *m_description;
    QueryExpression m_expression;
    std::vector<int> m_only;
    QString m_onlyColumns;
};
