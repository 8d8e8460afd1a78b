#pragma once

#include "SyncContext.h"

#include <QString>

class Database;

// What one run's push and pull talk with: the profile database, the API base, this
// computer's identifier, the account key and the time limits.
struct SyncClient
{
    Database *database = nullptr;
    QString baseUrl;
    QString machineId;
    QString accountKey;
    SyncTimeLimits limits;
};
