#pragma once

#include <QString>

#include <QCoroTask>

#include <array>
#include <chrono>
#include <functional>

class Database;
class PreferenceStore;

// The two cloud account settings read at the start of every run, with the addresses that
// stand in for a server URL that is not set.
struct CloudAccountSettings
{
    QString serverUrl;
    QString accountKey; // travels only in request bodies
    QString defaultApiBaseUrl;
    QString placeholderHost;
};

struct SyncTimeLimits
{
    std::chrono::milliseconds periodic{30000};
    std::chrono::milliseconds debounce{500};
    // Waits after the first, second, third and every later failure in a row.
    std::array<std::chrono::milliseconds, 4> retryDelays{std::chrono::milliseconds(5000),
                                                         std::chrono::milliseconds(10000),
                                                         std::chrono::milliseconds(30000),
                                                         std::chrono::milliseconds(60000)};
    std::chrono::milliseconds pushTimeout{15000};
    std::chrono::milliseconds pullTimeout{20000};
};

// Everything one computer's sync runs over, so that a test can run two computers in one
// process: the profile database and preferences, the machine identifier, the cloud account.
struct SyncContext
{
    Database *database = nullptr;
    QString profileId;
    PreferenceStore *preferences = nullptr;
    std::function<QCoro::Task<QString>()> machineIdentifier;
    // May throw: a key that cannot be read fails the run.
    std::function<CloudAccountSettings()> cloudSettings;
    SyncTimeLimits limits;

    // The process's: the open profile database, the user's preferences, this computer's
    // identifier and the installation's cloud settings.
    static SyncContext forProcess();
};
