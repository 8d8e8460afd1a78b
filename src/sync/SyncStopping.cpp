/*
 * Pauses the sync service around a database replacement: stopping polls the status every 20 ms
 * until no run is syncing, and resuming restarts the service only if it was enabled before.
 */
#include "SyncStopping.h"

#include "SyncService.h"

#include "data/ProcessInstance.h"

#include <QCoroTimer>

#include <chrono>

namespace {

ProcessInstance<SyncStopping> installedSync;

} // namespace

SyncStopping &SyncStopping::instance()
{
    return installedSync.installedOr([] { return ServiceSyncStopping(); });
}

void SyncStopping::setInstance(SyncStopping *sync)
{
    installedSync.setInstance(sync);
}

SyncService &ServiceSyncStopping::service()
{
    return m_service ? *m_service : SyncService::instance();
}

QCoro::Task<void> ServiceSyncStopping::stopAndAwait()
{
    SyncService &sync = service();
    // Read before stop(), because resume() needs the state from before it.
    m_wasStarted = sync.isEnabled();
    sync.stop();
    while (sync.status().phase == SyncPhase::syncing)
        co_await QCoro::sleepFor(std::chrono::milliseconds(20)); // the run ends its status
}

void ServiceSyncStopping::resume()
{
    if (m_wasStarted)
        service().start();
    // A second resume() without another stop then starts nothing.
    m_wasStarted = false;
}
