#pragma once

#include "QueryCondition.h"
#include "TableSchema.h"

#include <vector>

class Statement;

// The WHERE and ORDER BY of a query over one table, as a flat list of conditions, "or"
// marks and parentheses. Consecutive conditions join with AND unless an "or" stands between.
class QueryExpression
{
public:
    explicit QueryExpression(const TableSchema *schema) : m_schema(schema) {}

    // Throws DatabaseError when the property is not a queryable property of the table.
    void add(const QueryCondition &condition);
    void markOr();
    void addGroup(const QueryExpression &group);
    void addOrder(const QueryOrder &order);

    // " WHERE … ORDER BY …" (empty parts left out) with ? placeholders; values receives what
    // fills them, for bind().
    QString sql(bool withOrder, std::vector<QueryValue> &values) const;
    static void bind(Statement &statement, const std::vector<QueryValue> &values);

private:
    struct Token
    {
        enum class Type { Condition, And, Or, Open, Close } type;
        QueryCondition condition;
    };
    void joinNext();
    ColumnSchema checkedColumn(const QString &property) const;

    const TableSchema *m_schema;
    std::vector<Token> m_tokens;
    std::vector<QueryOrder> m_orders;
    bool m_pendingOr = false;
};
