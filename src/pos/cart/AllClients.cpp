/*
 * Gives the holder a loader that keeps a reference to the database, which must therefore outlive
 * it.
 */
#include "AllClients.h"

#include "data/ClientQueries.h"

QList<Client> loadAllClients(Database &db)
{
    return clientCollection(db).query().orderBy(QStringLiteral("id")).all();
}

AllClients::AllClients(Database &db, QObject *parent)
    : StateHolder([&db] { return loadAllClients(db); }, parent)
{
}
