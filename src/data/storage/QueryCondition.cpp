/*
 * Fills in QueryCondition values, mostly by starting from a simpler condition and changing its
 * kind. Nothing is checked against a collection here; that happens when QueryExpression takes the
 * condition.
 */
#include "QueryCondition.h"

#include <limits>

QueryCondition QueryCondition::equal(const QString &property, QueryValue value)
{
    QueryCondition c;
    c.property = property;
    c.first = std::move(value);
    return c;
}

QueryCondition QueryCondition::greater(const QString &property, QueryValue value, bool included)
{
    QueryCondition c = equal(property, std::move(value));
    c.kind = Kind::Greater;
    c.firstIncluded = included;
    return c;
}

QueryCondition QueryCondition::less(const QString &property, QueryValue value, bool included)
{
    // A single bound sits in first for Less as for Greater, so firstIncluded tells whether the
    // upper bound itself matches.
    QueryCondition c = greater(property, std::move(value), included);
    c.kind = Kind::Less;
    return c;
}

QueryCondition QueryCondition::between(const QString &property, QueryValue lower, QueryValue upper)
{
    QueryCondition c = equal(property, std::move(lower));
    c.kind = Kind::Between;
    c.second = std::move(upper);
    // firstIncluded is already true by default, so between 1 and 5 matches both 1 and 5.
    c.secondIncluded = true;
    return c;
}

QueryCondition QueryCondition::absent(const QString &property)
{
    QueryCondition c;
    c.kind = Kind::Absent;
    c.property = property;
    c.firstIncluded = false;
    c.caseSensitive = false;
    return c;
}

QueryCondition QueryCondition::present(const QString &property)
{
    // A NULL that reads back as 0 counts as present too, since 0 lies above this bound.
    return greater(property, std::numeric_limits<qint64>::min(), true);
}

QueryCondition QueryCondition::holds(const QString &property, QueryValue element)
{
    QueryCondition c = equal(property, std::move(element));
    c.kind = Kind::Holds;
    return c;
}
