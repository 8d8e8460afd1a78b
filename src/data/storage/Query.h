#pragma once

#include "Database.h"
#include "QueryExpression.h"
#include "RecordDescription.h"

#include <QList>

#include <optional>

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

    QList<R> all() const
    {
        StatementHandle statement = m_db->statement(selectSql() + m_expression.sql(true));
        m_expression.bind(*statement);
        QList<R> records;
        while (statement->step())
            records.append(m_description->read(*statement));
        return records;
    }

    std::optional<R> first() const
    {
        StatementHandle statement =
            m_db->statement(selectSql() + m_expression.sql(true) + QStringLiteral(" LIMIT 1"));
        m_expression.bind(*statement);
        if (!statement->step())
            return std::nullopt;
        return m_description->read(*statement);
    }

    qint64 count() const
    {
        StatementHandle statement = m_db->statement(
            QStringLiteral("SELECT COUNT(*) FROM ")
            + TableSchema::quoted(m_description->schema().table()) + m_expression.sql(false));
        m_expression.bind(*statement);
        statement->step();
        return statement->intValue(0);
    }

private:
    QString selectSql() const
    {
        const TableSchema &schema = m_description->schema();
        return QStringLiteral("SELECT ") + schema.selectColumns() + QStringLiteral(" FROM ")
               + TableSchema::quoted(schema.table());
    }

    Database *m_db;
    const RecordDescription<R> *m_description;
    QueryExpression m_expression;
};
