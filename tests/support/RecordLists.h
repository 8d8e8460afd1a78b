#pragma once

#include "data/storage/DateTime.h"

#include <QList>
#include <QStringList>

#include <optional>

// One property of each record in a list, for comparing what a query found.

// The value of a property, or the given one for an optional property that holds none.
template<typename T>
const T &valueOr(const T &value, const T &)
{
    return value;
}

template<typename T>
T valueOr(const std::optional<T> &value, const T &absent)
{
    return value.value_or(absent);
}

// The ids of the records, in the records' order.
template<typename R>
QList<qint64> ids(const QList<R> &records)
{
    QList<qint64> list;
    for (const R &record : records)
        list << record.id;
    return list;
}

// The values of one date-time property of each record, in the records' order (an absent
// optional date-time as the epoch).
template<typename R, typename T>
QList<DateTime> datesOf(const QList<R> &records, T R::*member)
{
    QList<DateTime> dates;
    for (const R &r : records)
        dates << valueOr(r.*member, DateTime());
    return dates;
}

// The values of one text property of each record, sorted (an absent optional text as "").
template<typename R, typename T>
QStringList sortedTextsOf(const QList<R> &records, T R::*member)
{
    QStringList texts;
    for (const R &r : records)
        texts << valueOr(r.*member, QString());
    texts.sort();
    return texts;
}
