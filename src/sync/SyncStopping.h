#pragma once

#include <QCoroTask>

class SyncService;

// What a restore asks of the record sync before it replaces the database file: stop, awaiting
// a run in progress, and go on again when the restore did not happen.
class SyncStopping
{
public:
    virtual ~SyncStopping() = default;
    // Stops the timers and requests and ends when no run is in progress.
    virtual QCoro::Task<void> stopAndAwait() = 0;
    // Starts the sync again when stopAndAwait stopped a started one.
    virtual void resume() = 0;

    // The installed one, else the one over the process's sync service.
    static SyncStopping &instance();
    // Replaces the process's (nullptr restores it). The caller keeps ownership.
    static void setInstance(SyncStopping *sync);
};

// Over a sync service: a run in progress is over once the status leaves "syncing".
class ServiceSyncStopping final : public SyncStopping
{
public:
    // The process's service, reached only when needed (it needs the open profile).
    ServiceSyncStopping() = default;
    explicit ServiceSyncStopping(SyncService &service) : m_service(&service) {}

    QCoro::Task<void> stopAndAwait() override;
    void resume() override;

private:
    SyncService &service();

    SyncService *m_service = nullptr;
    bool m_wasStarted = false;
};
