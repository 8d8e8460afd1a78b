#pragma once

#include "TempHome.h"

#include "data/AppDatabase.h"
#include "data/storage/Collection.h"

// An opened profile database ("pos_prueba.sqlite") with every registered collection, in a
// throw-away HOME. currentProfileId is "prueba" while it lives.
class ProfileDatabaseFixture
{
public:
    explicit ProfileDatabaseFixture(const QString &profileId = QStringLiteral("prueba"));
    ~ProfileDatabaseFixture();

    Database &db() { return m_holder.database(); }
    AppDatabase &holder() { return m_holder; }
    TempHome &home() { return m_home; }
    QString path() const;

    // Stores the record in one write transaction and returns it with its id.
    template<typename R>
    R store(R record)
    {
        db().write([&](WriteTxn &txn) { Collection<R>(db()).put(txn, record); });
        return record;
    }

private:
    TempHome m_home;
    AppDatabase m_holder;
    QString m_profileId;
};
