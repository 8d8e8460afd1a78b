#pragma once

#include <QCoroTask>

// What a restore asks of the record sync before it replaces the database file: stop, awaiting
// a run in progress, and go on again when the restore did not happen. The sync service
// installs itself at start-up; with none installed there is nothing to stop.
class SyncStopping
{
public:
    virtual ~SyncStopping() = default;
    // Cancels pending timers and retries and ends when no run is in progress; no run starts
    // until resume.
    virtual QCoro::Task<void> stopAndAwait() = 0;
    virtual void resume() = 0;

    // The installed one, or nullptr.
    static SyncStopping *installed();
    // Installs the process's (nullptr for none). The caller keeps ownership.
    static void setInstance(SyncStopping *sync);
};
