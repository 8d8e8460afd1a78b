/*
 * Guards and performs the changes to client records: a permission check, a write transaction, then
 * a sync request that is reached only if the transaction did not throw. Deletion only sets a flag
 * and keeps the record. Payments skip these steps here and go straight to the finance repository.
 */
#include "ClientRepository.h"

#include "app/SyncRequests.h"
#include "data/ClientQueries.h"
#include "data/MessageError.h"
#include "data/NewSyncId.h"
#include "treasury/FinanceRepository.h"

namespace {

const QString kManage = QStringLiteral("clients.manage");

// The time is a parameter so that a batch can stamp its clients with one value.
void markChanged(Client &client, const DateTime &now)
{
    client.isSynced = false;
    client.lastUpdated = now;
}

} // namespace

ClientRepository::ClientRepository(Database &db, FinanceRepository &finance,
                                   PermissionTest hasPermission)
    : m_db(db), m_finance(finance), m_hasPermission(std::move(hasPermission))
{
}

bool ClientRepository::mayManage() const
{
    // Calling an empty std::function would throw, so a missing test counts as no permission.
    return m_hasPermission && m_hasPermission(kManage);
}

void ClientRepository::requireManage() const
{
    if (!mayManage())
        throw MessageError(QStringLiteral("Tu usuario no tiene permiso para gestionar clientes."));
}

void ClientRepository::saveClient(Client &client)
{
    requireManage();
    if (!client.syncId || client.syncId->isEmpty())
        client.syncId = newSyncId();
    markChanged(client, DateTime::now());
    m_db.write([&](WriteTxn &txn) {
        const Collection<Client> clients = clientCollection(m_db);
        if (client.id != kAutoId) {
            // Read inside the transaction: if a form opened at a balance of 500 and a payment has
            // since left 200, 200 is saved. An id with no stored record keeps the caller's values.
            if (const std::optional<Client> stored = clients.get(client.id)) {
                client.balance = stored->balance;
                client.isDeleted = stored->isDeleted;
            }
        }
        clients.put(txn, client);
    });
    requestSync(QStringLiteral("cliente"));
}

bool ClientRepository::registerClientPayment(qint64 clientId, double amount,
                                             const AccountPaymentDetails &details)
{
    return m_finance.collectClientAccount(clientId, amount, details);
}

void ClientRepository::deleteClient(qint64 clientId)
{
    requireManage();
    m_db.write([&](WriteTxn &txn) {
        std::optional<Client> client = clientCollection(m_db).get(clientId);
        // Leaves only the lambda, so the sync request below still follows for a missing id.
        if (!client)
            return;
        client->isDeleted = true;
        markChanged(*client, DateTime::now());
        clientCollection(m_db).put(txn, *client);
    });
    requestSync(QStringLiteral("borrado de cliente"));
}

void ClientRepository::deleteClients(const QList<qint64> &clientIds)
{
    requireManage();
    if (clientIds.isEmpty())
        return;
    m_db.write([&](WriteTxn &txn) {
        const Collection<Client> clients = clientCollection(m_db);
        QList<Client> live;
        for (const qint64 id : clientIds) {
            std::optional<Client> client = clients.get(id);
            // Missing and already deleted clients are left out, so an earlier deletion keeps its
            // lastUpdated.
            if (client && !client->isDeleted)
                live.append(std::move(*client));
        }
        const DateTime now = DateTime::now();
        for (Client &client : live) {
            client.isDeleted = true;
            markChanged(client, now);
        }
        clients.putAll(txn, live);
    });
    requestSync(QStringLiteral("borrado masivo de clientes"));
}
