#pragma once

#include "app/StateHolder.h"
#include "data/Client.h"

#include <QList>

class Database;

// Every stored client in id order, unfiltered. The client form's save and a completed sale
// invalidate it.
class AllClients final : public StateHolder<QList<Client>>
{
public:
    explicit AllClients(Database &db, QObject *parent = nullptr);
};

// The query behind the holder.
QList<Client> loadAllClients(Database &db);
