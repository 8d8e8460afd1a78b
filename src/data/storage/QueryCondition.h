#pragma once

#include "DateTime.h"

#include <QString>

#include <variant>

using QueryValue = std::variant<std::monostate, bool, qint64, double, QString, DateTime>;

// One comparison of one property with one or two values.
struct QueryCondition
{
    enum class Kind { Equal, Greater, Less, Between, Absent, Holds };

    Kind kind = Kind::Equal;
    QString property;
    QueryValue first;
    bool firstIncluded = true;
    QueryValue second;
    bool secondIncluded = false;
    bool caseSensitive = true;
    double epsilon = 0.00001; // tolerance of comparisons between reals

    static QueryCondition equal(const QString &property, QueryValue value);
    static QueryCondition greater(const QString &property, QueryValue value, bool included);
    static QueryCondition less(const QString &property, QueryValue value, bool included);
    static QueryCondition between(const QString &property, QueryValue lower, QueryValue upper);
    static QueryCondition absent(const QString &property);
    // The property holds a value (of an integer or date-time property): every stored value
    // is at least the least integer, and an absent one compares with nothing.
    static QueryCondition present(const QString &property);
    // The list property (stored as a JSON array) holds an element equal to the value: exact,
    // letter case counting, a whole element and not a part of one. A NULL list holds nothing.
    static QueryCondition holds(const QString &property, QueryValue element);
};

enum class SortDirection { Ascending, Descending };

struct QueryOrder
{
    QString property;
    SortDirection direction = SortDirection::Ascending;
};
