#pragma once

#include "data/Client.h"
#include "treasury/AccountPayment.h"

#include <QList>
#include <QString>

#include <functional>

class Database;
class FinanceRepository;

// The writer of client records. Each write is one write transaction followed, once committed,
// by a debounced sync request; a failed transaction stores nothing and asks for no sync, and
// its error reaches the caller. Saving and deleting need "clients.manage" (a MessageError
// otherwise); a payment needs no permission and is the treasury's collection, the one writer
// of account payments. Holders are invalidated by the callers.
class ClientRepository
{
public:
    using PermissionTest = std::function<bool(const QString &key)>;

    ClientRepository(Database &db, FinanceRepository &finance, PermissionTest hasPermission);

    Database &database() const { return m_db; }
    bool mayManage() const;

    // Inserts a new client or replaces the stored one. A stored client keeps the balance and
    // deletion flag read in the transaction, so a form never puts back an old debt. The
    // client gets its id, a syncId when it had none, isSynced false and lastUpdated now,
    // also when the write fails.
    void saveClient(Client &client);
    // Lowers the stored balance by the amount and stores a payment record of the whole amount
    // with its method; more than is owed is refused with a MessageError. False when no such
    // client is stored; a payment id already stored writes nothing more.
    bool registerClientPayment(qint64 clientId, double amount,
                               const AccountPaymentDetails &details = {});
    // Marks the client deleted (again, when it already was); a missing id writes nothing.
    void deleteClient(qint64 clientId);
    // Marks the listed clients not yet deleted, with one lastUpdated; an empty list does nothing.
    void deleteClients(const QList<qint64> &clientIds);

private:
    void requireManage() const;

    Database &m_db;
    FinanceRepository &m_finance;
    PermissionTest m_hasPermission;
};

// The unique index of the client's document number, as a UniqueViolation names it.
inline const QString kClientDocumentIndex = QStringLiteral("Client.documentNumber");
