/*
 * Turns conditions, groups and orders into the WHERE and ORDER BY text of a statement. Calls to
 * add, markOr and addGroup build a flat list of tokens with the connectors already in place; sql()
 * walks it, writing one ? for each value and appending that value to a list, and bind() then gives
 * the list to the statement by position. Property names are checked against the schema and quoted
 * into the text, while values travel only through placeholders. The text and the list must
 * therefore stay in the same order.
 */
#include "QueryExpression.h"

#include "DatabaseError.h"
#include "Statement.h"
#include "TableSchema.h"

#include <QStringList>

#include <optional>

namespace {

// Accepts real and integer bounds, so 3 works as 3.0 on a real column; a bool, text, date or empty
// value throws.
double asReal(const QueryValue &value)
{
    if (const auto *d = std::get_if<double>(&value))
        return *d;
    if (const auto *i = std::get_if<qint64>(&value))
        return double(*i);
    throw DatabaseError(QStringLiteral("Se esperaba un número en la condición."));
}

// Binds each alternative in its stored form: bool as 0 or 1, a date as microseconds since the
// epoch. The last branch takes whatever the earlier ones do not, so a new alternative in
// QueryValue needs a branch of its own.
void bindValue(Statement &statement, int index, const QueryValue &value)
{
    std::visit(
        [&](const auto &v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                statement.bindNull(index);
            else if constexpr (std::is_same_v<T, bool>)
                statement.bindInt(index, v ? 1 : 0);
            else if constexpr (std::is_same_v<T, qint64>)
                statement.bindInt(index, v);
            else if constexpr (std::is_same_v<T, double>)
                statement.bindDouble(index, v);
            else if constexpr (std::is_same_v<T, QString>)
                statement.bindText(index, v);
            else
                statement.bindInt(index, v.microsecondsSinceEpoch());
        },
        value);
}

// How the value that a NULL reads back as compares with a bound (below 0, 0, above 0);
// none when the bound is of another kind.
std::optional<int> compareReadBack(NullReading reading, const QueryValue &bound)
{
    if (reading == NullReading::EmptyText) {
        const auto *text = std::get_if<QString>(&bound);
        if (!text)
            return std::nullopt;
        // Empty text equals only empty text and sorts before any other, so against "a" the answer
        // is -1.
        return text->isEmpty() ? 0 : -1;
    }
    // Outside EmptyText the value read back counts as 0, which also stands for false and the
    // epoch.
    double number = 0;
    if (const auto *flag = std::get_if<bool>(&bound))
        number = *flag ? 1 : 0;
    else if (const auto *integer = std::get_if<qint64>(&bound))
        number = double(*integer);
    else if (const auto *real = std::get_if<double>(&bound))
        number = *real;
    else if (const auto *date = std::get_if<DateTime>(&bound))
        number = double(date->microsecondsSinceEpoch());
    else
        return std::nullopt;
    // The sign is that of 0 against the bound, not of the bound: 5 gives -1 because 0 is below it,
    // and -3 gives 1.
    return number > 0 ? -1 : (number < 0 ? 1 : 0);
}

// Whether a NULL of the column, read back by its rule, satisfies the condition.
bool readBackMatches(const QueryCondition &c, NullReading reading)
{
    using Kind = QueryCondition::Kind;
    // Absent already tests IS NULL in its own SQL, and a NULL list holds no element, so neither
    // needs the extra clause.
    if (reading == NullReading::Absent || c.kind == Kind::Absent || c.kind == Kind::Holds)
        return false;
    // side is 1 to ask for a value above the bound and -1 for one below. For "less than 5" the
    // order is -1, and -1 * -1 > 0, so the NULL matches.
    const auto beyond = [reading](const QueryValue &bound, int side, bool included) {
        const std::optional<int> order = compareReadBack(reading, bound);
        return order && (*order * side > 0 || (included && *order == 0));
    };
    switch (c.kind) {
    case Kind::Equal:
        // An empty optional is not equal to 0, so a bound of another kind does not match.
        return compareReadBack(reading, c.first) == 0;
    case Kind::Greater:
        return beyond(c.first, 1, c.firstIncluded);
    case Kind::Less:
        return beyond(c.first, -1, c.firstIncluded);
    case Kind::Between:
        return beyond(c.first, 1, c.firstIncluded) && beyond(c.second, -1, c.secondIncluded);
    case Kind::Absent:
    case Kind::Holds:
        break;
    }
    return false;
}

// Builds the SQL of one comparison and appends the values its placeholders take.
QString comparisonSql(const QueryCondition &c, const ColumnSchema &column,
                      std::vector<QueryValue> &values)
{
    using Kind = QueryCondition::Kind;
    const QString name = TableSchema::quoted(column.name);
    if (c.kind == Kind::Absent)
        return name + QStringLiteral(" IS NULL");
    if (c.kind == Kind::Holds) {
        if (column.kind != ValueKind::Json)
            throw DatabaseError(QStringLiteral("La propiedad %1 no es una lista.").arg(column.name));
        values.push_back(c.first);
        // json_each gives one row per element, so the value is compared with whole elements.
        return QStringLiteral("EXISTS (SELECT 1 FROM json_each(%1) WHERE json_each.value = ?)")
            .arg(name);
    }
    if (column.kind == ValueKind::Json)
        throw DatabaseError(QStringLiteral("La propiedad %1 no admite comparaciones.").arg(column.name));

    // Reals are compared with a tolerance: an included bound is moved outwards by epsilon and an
    // excluded one inwards. With 0.00001, equal to 2.5 accepts 2.49999 to 2.50001, while greater
    // than 2.5 without the bound starts above 2.50001, so a stored 2.500003 counts as equal and
    // not as greater.
    if (column.kind == ValueKind::Real) {
        const double eps = c.epsilon;
        const double first = asReal(c.first);
        switch (c.kind) {
        case Kind::Equal:
            values.push_back(first - eps);
            values.push_back(first + eps);
            return QStringLiteral("(%1 >= ? AND %1 <= ?)").arg(name);
        case Kind::Greater:
            values.push_back(c.firstIncluded ? first - eps : first + eps);
            return name + (c.firstIncluded ? QStringLiteral(" >= ?") : QStringLiteral(" > ?"));
        case Kind::Less:
            values.push_back(c.firstIncluded ? first + eps : first - eps);
            return name + (c.firstIncluded ? QStringLiteral(" <= ?") : QStringLiteral(" < ?"));
        case Kind::Between: {
            const double second = asReal(c.second);
            // The lower value goes first because its placeholder comes first. From 1 to 2 with
            // both ends included, the values are 0.99999 and 2.00001.
            values.push_back(c.firstIncluded ? first - eps : first + eps);
            values.push_back(c.secondIncluded ? second + eps : second - eps);
            return QStringLiteral("(%1 %2 ? AND %1 %3 ?)")
                .arg(name, c.firstIncluded ? QStringLiteral(">=") : QStringLiteral(">"),
                     c.secondIncluded ? QStringLiteral("<=") : QStringLiteral("<"));
        }
        case Kind::Absent:
        case Kind::Holds:
            break;
        }
    }

    // Only text compared without regard to case names a collation. NOCASE_UNICODE is not one of
    // SQLite's own, so the connection must have it registered before the statement is prepared.
    const QString collate = (column.kind == ValueKind::Text && !c.caseSensitive)
                                ? QStringLiteral(" COLLATE NOCASE_UNICODE")
                                : QString();
    switch (c.kind) {
    case Kind::Equal:
        values.push_back(c.first);
        return name + QStringLiteral(" = ?") + collate;
    case Kind::Greater:
        values.push_back(c.first);
        return name + (c.firstIncluded ? QStringLiteral(" >= ?") : QStringLiteral(" > ?")) + collate;
    case Kind::Less:
        values.push_back(c.first);
        return name + (c.firstIncluded ? QStringLiteral(" <= ?") : QStringLiteral(" < ?")) + collate;
    case Kind::Between:
        values.push_back(c.first);
        values.push_back(c.second);
        return QStringLiteral("(%1 %2 ?%4 AND %1 %3 ?%4)")
            .arg(name, c.firstIncluded ? QStringLiteral(">=") : QStringLiteral(">"),
                 c.secondIncluded ? QStringLiteral("<=") : QStringLiteral("<"), collate);
    case Kind::Absent:
    case Kind::Holds:
        break;
    }
    return {};
}

// A row stored before a non-optional column existed holds NULL there and reads back false,
// "" or the epoch: it matches when that value does. "OR … IS NULL" keeps the column's index
// usable, where COALESCE would not.
QString conditionSql(const QueryCondition &c, const ColumnSchema &column,
                     std::vector<QueryValue> &values)
{
    // Runs first in either case, because it appends the values and rejects conditions the column
    // does not admit. The IS NULL added below has no placeholder, so the list stays in step.
    const QString sql = comparisonSql(c, column, values);
    if (!readBackMatches(c, column.nullReading))
        return sql;
    // The parentheses keep this OR apart from the neighbouring AND. Equal to 0 on a column whose
    // NULL reads as 0 becomes ("n" = ? OR "n" IS NULL); equal to 5 stays "n" = ?.
    return QStringLiteral("(%1 OR %2 IS NULL)").arg(sql, TableSchema::quoted(column.name));
}

} // namespace

ColumnSchema QueryExpression::checkedColumn(const QString &property) const
{
    // The id is answered before the schema lookup, as an integer, so it can be used in conditions
    // and orders like a property.
    if (property == QLatin1String("id"))
        return {property, ValueKind::Integer};
    const int column = m_schema->columnIndex(property);
    if (column < 0) {
        throw DatabaseError(QStringLiteral("La colección %1 no tiene la propiedad %2.")
                                .arg(m_schema->table(), property));
    }
    return m_schema->columns()[size_t(column)];
}

// Adds a connector only after a condition or a closed group, so a leading markOr() has no effect.
// The mark serves one joint: A, markOr, B, C gives A OR B AND C, which SQL reads as A OR (B AND
// C); a group is needed for the other reading.
void QueryExpression::joinNext()
{
    if (!m_tokens.empty()) {
        const Token::Type last = m_tokens.back().type;
        if (last == Token::Type::Condition || last == Token::Type::Close)
            m_tokens.push_back({m_pendingOr ? Token::Type::Or : Token::Type::And, {}});
    }
    m_pendingOr = false;
}

void QueryExpression::add(const QueryCondition &condition)
{
    // Checked before anything changes, so an unknown property throws and leaves the expression as
    // it was.
    checkedColumn(condition.property);
    joinNext();
    m_tokens.push_back({Token::Type::Condition, condition});
}

void QueryExpression::markOr()
{
    m_pendingOr = true;
}

void QueryExpression::addGroup(const QueryExpression &group)
{
    // An empty group would write "()", which is not valid SQL. Returning before joinNext() also
    // keeps a pending OR for the next condition.
    if (group.m_tokens.empty())
        return;
    joinNext();
    m_tokens.push_back({Token::Type::Open, {}});
    // Copies the conditions only; orders set inside the group are not taken over.
    m_tokens.insert(m_tokens.end(), group.m_tokens.begin(), group.m_tokens.end());
    m_tokens.push_back({Token::Type::Close, {}});
}

void QueryExpression::addOrder(const QueryOrder &order)
{
    checkedColumn(order.property);
    // Orders apply in the sequence they were added, the first being the main one.
    m_orders.push_back(order);
}

// Appends to values without clearing it, so what the list already holds must belong to
// placeholders earlier in the statement.
QString QueryExpression::sql(bool withOrder, std::vector<QueryValue> &values) const
{
    QString where;
    for (const Token &token : m_tokens) {
        switch (token.type) {
        case Token::Type::Condition:
            where += conditionSql(token.condition, checkedColumn(token.condition.property), values);
            break;
        case Token::Type::And:
            where += QStringLiteral(" AND ");
            break;
        case Token::Type::Or:
            where += QStringLiteral(" OR ");
            break;
        case Token::Type::Open:
            where += QLatin1Char('(');
            break;
        case Token::Type::Close:
            where += QLatin1Char(')');
            break;
        }
    }
    QString text = where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where;
    if (withOrder && !m_orders.empty()) {
        QStringList orders;
        for (const QueryOrder &order : m_orders) {
            orders << TableSchema::quoted(order.property)
                          + (order.direction == SortDirection::Ascending ? QStringLiteral(" ASC")
                                                                         : QStringLiteral(" DESC"));
        }
        // The id settles ties, so records with equal sort values come in a fixed sequence and a
        // LIMIT 1 picks the same one each time. Without orders no sequence is requested.
        text += QStringLiteral(" ORDER BY ") + orders.join(QStringLiteral(", "))
                + QStringLiteral(", \"id\" ASC");
    }
    return text;
}

void QueryExpression::bind(Statement &statement, const std::vector<QueryValue> &values)
{
    // SQLite numbers placeholders from 1, so values[0] goes to parameter 1.
    for (size_t i = 0; i < values.size(); ++i)
        bindValue(statement, int(i) + 1, values[i]);
}
