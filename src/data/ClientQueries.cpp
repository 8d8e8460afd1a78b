/*
 * Builds the client queries and reads the clients needed for deliveries. The helpers for deletion
 * and synchronisation pass the query on to the shared filters, while the others add their own
 * condition or order on a client property.
 */
#include "ClientQueries.h"

Collection<Client> clientCollection(Database &db)
{
    return Collection<Client>(db);
}

Query<Client> filterClientsNotDeleted(Query<Client> query)
{
    return filterNotDeleted(std::move(query));
}

Query<Client> filterClientsNotSynced(Query<Client> query)
{
    return filterNotSynced(std::move(query));
}

Query<Client> filterClientsByDocumentNumber(Query<Client> query, const QString &documentNumber)
{
    query.where(QueryCondition::equal(QStringLiteral("documentNumber"), documentNumber));
    return query;
}

Query<Client> filterClientsOwingAbove(Query<Client> query, double amount)
{
    // Strictly above: with amount 0, clients whose balance is 0 drop out and only those who owe
    // something remain.
    query.where(QueryCondition::greater(QStringLiteral("balance"), amount, false));
    return query;
}

Query<Client> sortClientsByBalanceDesc(Query<Client> query)
{
    query.orderBy(QStringLiteral("balance"), SortDirection::Descending);
    return query;
}

// Reads the four display properties of every client and picks the wanted ids in memory, so the
// cost grows with the number of clients and not of ids. There is no filter on isDeleted, so a stop
// whose client was deleted later still finds its name and address.
QHash<qint64, Client> deliveryClientsByIds(Database &db, const QSet<qint64> &ids)
{
    QHash<qint64, Client> found;
    // Without ids nothing can match, so the read of the whole table is skipped.
    if (ids.isEmpty())
        return found;
    // Members outside this list, balance included, are not loaded. The results are for display and
    // must not be stored back as complete clients.
    const QList<Client> clients =
        clientCollection(db)
            .query()
            .onlyProperties({QStringLiteral("name"), QStringLiteral("address"),
                             QStringLiteral("zone"), QStringLiteral("phone")})
            .all();
    for (const Client &client : clients)
        if (ids.contains(client.id))
            found.insert(client.id, client);
    return found;
}
