/*
 * Starts a client with a debt of zero instead of the absent marker and stamps it with the current
 * time.
 */
#include "Client.h"

Client initClient()
{
    Client client;
    client.balance = 0;
    client.lastUpdated = DateTime::now();
    return client;
}
