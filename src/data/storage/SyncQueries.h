#pragma once

#include "Query.h"

// The two conditions every collection with sync fields has.

// Hides soft-deleted records.
template<typename R>
Query<R> filterNotDeleted(Query<R> query)
{
    return std::move(query.where(QueryCondition::equal(QStringLiteral("isDeleted"), false)));
}

// Records whose change still waits to be sent, deleted ones included.
template<typename R>
Query<R> filterNotSynced(Query<R> query)
{
    return std::move(query.where(QueryCondition::equal(QStringLiteral("isSynced"), false)));
}

// The record with the given syncId.
template<typename R>
Query<R> filterBySyncId(Query<R> query, const QString &syncId)
{
    return std::move(query.where(QueryCondition::equal(QStringLiteral("syncId"), syncId)));
}

