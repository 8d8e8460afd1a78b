#pragma once

#include "support/ShellStateFixture.h"

#include "app/DefaultRoles.h"
#include "app/Session.h"

#include "data/ClientQueries.h"
#include "data/CollectionRegistry.h"

#include "sync/SyncStopping.h"

#include <QDir>

// Records what a restore asks of the sync.
class RecordingSyncStopping final : public SyncStopping
{
public:
    QCoro::Task<void> stopAndAwait() override
    {
        calls << QStringLiteral("stop");
        co_return;
    }
    void resume() override { calls << QStringLiteral("resume"); }

    QStringList calls;
};

// A profile database with the default roles, an administrator logged in and one client
// ("Original"), in a throw-away HOME, with a recording sync stop installed.
class BackupTestFixture : public ShellStateFixture
{
public:
    BackupTestFixture()
    {
        SyncStopping::setInstance(&sync);
        state().roles().seedDefaultRoles();
        state().settings().loadOrCreateSettings();
        admin = addUser(QStringLiteral("Jefa"), kAdminRoleCode, quickHash(QStringLiteral("9999")),
                        quickHash(QStringLiteral("clave-jefa")));
        cashier = addUser(QStringLiteral("Caja"), QStringLiteral("CAJERO"),
                          quickHash(QStringLiteral("1111")));
        loginAs(state(), admin);
        addClient(db(), QStringLiteral("Original"));
    }

    static void addClient(Database &database, const QString &name)
    {
        database.write([&](WriteTxn &txn) {
            Client client = initClient();
            client.name = name;
            client.documentNumber = name;
            clientCollection(database).put(txn, client);
        });
    }
    // The names of the clients stored in the database file at path, read on a connection of
    // its own.
    static QStringList clientNames(const QString &path)
    {
        std::unique_ptr<Database> other = Database::open(path);
        ensureRegisteredCollections(*other);
        QStringList names;
        for (const Client &client : clientCollection(*other).query().all())
            names << client.name;
        return names;
    }
    // A database file of this program at path holding one client of that name.
    static void writeProgramDatabase(const QString &path, const QString &name)
    {
        std::unique_ptr<Database> copy = Database::open(path);
        ensureRegisteredCollections(*copy);
        addClient(*copy, name);
    }
    QStringList backupFolderFiles() const
    {
        return QDir(m_home().documentsFile(QStringLiteral("Vendrix_Backups")))
            .entryList(QDir::Files);
    }

    ~BackupTestFixture() { SyncStopping::setInstance(nullptr); }

    User admin;
    User cashier;
    RecordingSyncStopping sync;

private:
    TempHome &m_home() const { return const_cast<BackupTestFixture *>(this)->profile().home(); }
};
