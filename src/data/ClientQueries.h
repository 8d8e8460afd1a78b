#pragma once

#include "ClientStorage.h"
#include "data/storage/Collection.h"
#include "data/storage/SyncQueries.h"

#include <QHash>
#include <QSet>

Collection<Client> clientCollection(Database &db);

Query<Client> filterClientsNotDeleted(Query<Client> query);
Query<Client> filterClientsNotSynced(Query<Client> query);
// The balance is above the amount.
Query<Client> filterClientsOwingAbove(Query<Client> query, double amount);
// Largest balance first.
Query<Client> sortClientsByBalanceDesc(Query<Client> query);
// documentNumber equals the text exactly.
Query<Client> filterClientsByDocumentNumber(Query<Client> query, const QString &documentNumber);

// The clients with these ids, holding only what a delivery stop shows (name, address, zone,
// phone), read in one query; ids without a client are left out.
QHash<qint64, Client> deliveryClientsByIds(Database &db, const QSet<qint64> &ids);
