#pragma once

#include "PullChain.h"
#include "PullValues.h"

#include "data/storage/Collection.h"
#include "data/storage/SyncQueries.h"

#include <QCoroTask>

#include <functional>
#include <stdexcept>

class WriteTxn;

// A pulled row that cannot be stored as it is (a quote line that is not a number): the row
// is skipped, the others applied.
class BadPulledRow : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// What the appliers of one pull share.
struct PullContext
{
    Database *db = nullptr;
    QString machineId;
    PullChain *chain = nullptr;
    PullReport *report = nullptr;
};

// Applies one row inside the batch's write transaction; true when the row counts.
using RowApplier = std::function<bool(PullContext &, WriteTxn &, const QJsonObject &)>;

// Applies the rows in write transactions of at most 200 rows, back to the event loop between
// them. A row that cannot be stored is rolled back alone and reported; the count is returned.
QCoro::Task<qint64> applyPulledRows(PullContext &context, QString collection,
                                    QList<QJsonObject> rows, RowApplier apply);

// What a row does to a known record.
enum class RowEffect { skip, remove, write };

// The merge rule: a row applies only with an "updated_at" strictly later than the record's;
// one without a readable time only to a record without unsent changes; where local changes
// win, never to one with unsent changes. A deletion of a deleted record does nothing.
template<typename R>
RowEffect knownRowEffect(const R &record, const QJsonObject &row, bool localChangesWin)
{
    if (localChangesWin && !record.isSynced)
        return RowEffect::skip;
    if (const std::optional<qint64> time = readMicros(row.value(QLatin1String("updated_at")))) {
        if (record.lastUpdated.microsecondsSinceEpoch() >= *time)
            return RowEffect::skip;
    } else if (!record.isSynced) {
        return RowEffect::skip;
    }
    if (readFlag(row.value(QLatin1String("is_deleted"))))
        return record.isDeleted ? RowEffect::skip : RowEffect::remove;
    return RowEffect::write;
}

// Marks the record as the row left it: synced, live or deleted, with the row's time when it
// has one.
template<typename R>
void settleFromRow(R &record, const QJsonObject &row, RowEffect effect)
{
    record.isDeleted = effect == RowEffect::remove;
    record.isSynced = true;
    if (const std::optional<DateTime> time = readTime(row.value(QLatin1String("updated_at"))))
        record.lastUpdated = *time;
}

template<typename R>
std::optional<R> findBySyncId(Database &db, const std::optional<QString> &syncId)
{
    if (!syncId || syncId->isEmpty())
        return std::nullopt;
    return filterBySyncId(Collection<R>(db).query(), *syncId).first();
}

template<typename R>
std::optional<R> findByText(Database &db, const QString &property,
                            const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    Query<R> query = Collection<R>(db).query();
    query.where(QueryCondition::equal(property, *text));
    return query.first();
}

// A new record's fields as the row gives them: synced, live, the row's time or now.
template<typename R>
void settleNewFromRow(R &record, const QString &localId, const QJsonObject &row)
{
    record.syncId = localId;
    record.isSynced = true;
    record.isDeleted = false;
    record.lastUpdated = readTime(row.value(QLatin1String("updated_at"))).value_or(DateTime::now());
}

inline QJsonValue rowValue(const QJsonObject &row, const char *key)
{
    return row.value(QLatin1String(key));
}

inline std::optional<QString> rowText(const QJsonObject &row, const char *key)
{
    return pulledText(row.value(QLatin1String(key)));
}

// Writes the reader's value only when there is one.
template<typename T>
void keepWhenNone(T &field, const std::optional<T> &value)
{
    if (value)
        field = *value;
}
