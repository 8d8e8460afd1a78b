/*
 * Passes sync requests to the runner, joining bursts through a single-shot timer. Requests made
 * before start() are dropped, not kept for later.
 */
#include "SyncRequests.h"

namespace {

constexpr std::chrono::milliseconds kSyncDebounce(500);

} // namespace

SyncRequests::SyncRequests(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kSyncDebounce);
    connect(&m_timer, &QTimer::timeout, this, [this] { run(m_pendingReason); });
}

SyncRequests &SyncRequests::instance()
{
    static SyncRequests requests;
    return requests;
}

void SyncRequests::stop()
{
    m_started = false;
    m_timer.stop();
}

void SyncRequests::request(const QString &reason, bool immediate)
{
    if (!m_started)
        return;
    // Restarts the wait, or cancels it before an immediate run. With 500 ms, requests at 0 and 300
    // ms give one run at about 800 ms, with the second reason.
    m_timer.stop();
    if (immediate) {
        run(reason);
        return;
    }
    m_pendingReason = reason;
    m_timer.start();
}

void SyncRequests::run(const QString &reason)
{
    if (m_runner)
        m_runner(reason);
}

void requestSync(const QString &reason, bool immediate)
{
    SyncRequests::instance().request(reason, immediate);
}
