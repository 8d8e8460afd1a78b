#pragma once

#include "support/FakeCloudSync.h"
#include "support/TempHome.h"

#include "app/SyncRequests.h"
#include "data/CollectionRegistry.h"
#include "data/storage/Collection.h"
#include "data/storage/Database.h"
#include "sync/SyncService.h"

#include <QCoroTask>

#include <memory>

// One of the shop's computers in a test: its own profile database and identifier, the
// shared preference store, and a sync service pointed at the fake server.
class SyncComputer
{
public:
    SyncComputer(TempHome &home, FakeCloudSync &cloud, const QString &profileId,
                 const QString &machineId)
        : m_profileId(profileId), m_machineId(machineId)
    {
        m_db = Database::open(
            home.documentsFile(QStringLiteral("pos_") + profileId + QStringLiteral(".sqlite")));
        ensureRegisteredCollections(*m_db);
        SyncContext context;
        context.database = m_db.get();
        context.profileId = profileId;
        context.preferences = &home.preferences();
        context.machineIdentifier = [id = machineId]() -> QCoro::Task<QString> {
            QString copy = id; // co_return moves from what it is given
            co_return copy;
        };
        context.cloudSettings = [&cloud, this] {
            return CloudAccountSettings{cloud.serverUrl(),
                                        m_accountKey ? *m_accountKey : cloud.accountKey(),
                                        QStringLiteral("https://nube.invalid/api"),
                                        QStringLiteral("tu-servidor.ejemplo.com")};
        };
        context.limits.pushTimeout = std::chrono::milliseconds(3000);
        context.limits.pullTimeout = std::chrono::milliseconds(3000);
        m_service = std::make_unique<SyncService>(context, m_requests);
    }

    Database &db() { return *m_db; }
    SyncService &service() { return *m_service; }
    SyncRequests &requests() { return m_requests; }
    const QString &profileId() const { return m_profileId; }
    const QString &machineId() const { return m_machineId; }
    void setAccountKey(const QString &key) { m_accountKey = key; }

    void sync() { QCoro::waitFor(m_service->runSync(QStringLiteral("manual"))); }

    template<typename R>
    R store(R record)
    {
        m_db->write([&](WriteTxn &txn) { Collection<R>(*m_db).put(txn, record); });
        return record;
    }
    template<typename R>
    QList<R> all()
    {
        return Collection<R>(*m_db).query().orderBy(QStringLiteral("id")).all();
    }
    template<typename R>
    std::optional<R> bySyncId(const QString &syncId)
    {
        Query<R> query = Collection<R>(*m_db).query();
        query.where(QueryCondition::equal(QStringLiteral("syncId"), syncId));
        return query.first();
    }

private:
    QString m_profileId;
    QString m_machineId;
    std::optional<QString> m_accountKey;
    std::unique_ptr<Database> m_db;
    SyncRequests m_requests;
    std::unique_ptr<SyncService> m_service;
};

// The shop's two computers over one temporary home and one test sync server.
struct TwoComputers
{
    TempHome home;
    FakeCloudSync cloud;
    SyncComputer a{home, cloud, QStringLiteral("caja_a"), QStringLiteral("WIN-AAAA-0000-0001")};
    SyncComputer b{home, cloud, QStringLiteral("caja_b"), QStringLiteral("WIN-BBBB-0000-0002")};

    // A, B, then A and B again: each side has sent everything and taken the other's.
    void syncBoth()
    {
        a.sync();
        b.sync();
        a.sync();
        b.sync();
    }
};
