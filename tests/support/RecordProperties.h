#pragma once

#include "data/storage/Collection.h"
#include "data/storage/Statement.h"

#include <QString>
#include <QTest>
#include <QVariant>

#include <functional>

// The name of the first property whose value differs between two records of one type
// (compared as the property reader gives them), or "" when all agree.
template<typename R>
QString firstDifferentProperty(const R &a, const R &b)
{
    const RecordDescription<R> &d = recordDescription<R>();
    for (size_t i = 0; i < d.fields().size(); ++i) {
        if (d.readProperty(a, int(i)) != d.readProperty(b, int(i)))
            return d.fields()[i].name;
    }
    return {};
}

// Stores the record in one write transaction and returns it as read back.
template<typename R>
R storedAndReadBack(Database &db, R record)
{
    Collection<R> collection(db);
    db.write([&](WriteTxn &txn) { collection.put(txn, record); });
    return *collection.get(record.id);
}

// Sets one column of a stored row to an integer or, for a null value, to NULL (as a record
// stored before that property existed holds it).
inline void setStoredColumn(Database &db, const QString &table, const QString &column, qint64 id,
                            const QVariant &value)
{
    StatementHandle update = db.statement(QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE \"id\" = ?")
                                              .arg(table, column));
    if (value.isNull())
        update->bindNull(1);
    else
        update->bindInt(1, value.toLongLong());
    update->bindInt(2, id);
    update->step();
}

// What storing two records in one write transaction left: the error text ("" when both
// were stored) and the number of records in the collection afterwards.
struct StoreOutcome
{
    QString error;
    qint64 count = 0;
};

template<typename R>
StoreOutcome storeBoth(Database &db, R first, R second)
{
    Collection<R> collection(db);
    StoreOutcome outcome;
    try {
        db.write([&](WriteTxn &txn) {
            collection.put(txn, first);
            collection.put(txn, second);
        });
    } catch (const DatabaseError &e) {
        outcome.error = e.message();
    }
    outcome.count = collection.count();
    return outcome;
}

using StoreAttempt = std::function<StoreOutcome(Database &)>;

// A test row that stores a complete record and one whose property was cleared by unset.
template<typename R>
StoreAttempt storeWithout(R complete, std::function<void(R &)> unset)
{
    return [=](Database &db) {
        R incomplete = complete;
        unset(incomplete);
        return storeBoth(db, complete, incomplete);
    };
}

// Runs a row of storeWithout: the store fails with an error naming the property, and its
// transaction keeps nothing.
inline void verifyStoreRefused(Database &db, const QString &property, const StoreAttempt &attempt)
{
    const StoreOutcome outcome = attempt(db);
    QVERIFY2(outcome.error.contains(property), qPrintable(outcome.error));
    QCOMPARE(outcome.count, 0);
}
