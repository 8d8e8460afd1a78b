#pragma once

#include "sync/pull/PullChain.h"
#include "SyncContext.h"
#include "SyncStatus.h"

#include <QObject>
#include <QTimer>

#include <QCoroTask>

#include <optional>

class SyncRequests;

// Keeps one computer's synchronised records in step with the cloud sync server: a run every
// 30 s and after change requests (debounced 500 ms), one push and one pull per run, never two
// runs at once, retries after failures, and the status and activity log the screens show.
class SyncService final : public QObject
{
    Q_OBJECT

public:
    // The service over the context, fed by the requests (whose runner it becomes).
    SyncService(SyncContext context, SyncRequests &requests, QObject *parent = nullptr);
    // The process's service over the open profile; built on first use.
    static SyncService &instance();

    // After login: periodic requests, a first run at once and a recount.
    void start();
    // At logout: no timer is left and requests are ignored; a run in progress finishes.
    void stop();
    bool isEnabled() const { return m_enabled; }

    // One run (push, then pull); a run already going only asks for one more afterwards.
    QCoro::Task<> runSync(QString reason);
    // The settings tab's "sync now": drops a pending request and runs at once.
    QCoro::Task<> syncNow();
    // Recounts the records waiting to be sent and publishes them; never fails.
    void refreshPendingCounts();
    // The same, a slice of ids at a time with a return to the event loop between slices, so
    // the window keeps answering over a large profile; a newer count or stop() drops it.
    QCoro::Task<> refreshPendingCountsInSteps();

    SyncStatusNotifier &statusNotifier() { return m_status; }
    const SyncStatus &status() const { return m_status.value(); }

private:
    QCoro::Task<> runOnce(QString reason);
    void scheduleRetry(const QString &reason);
    void log(const QString &message, bool isError = false, bool isWarning = false);
    // The page a chain under way is at, or none once it ended.
    void showChainPage(const PullChain &chain);
    void showPendingCounts(const QList<QPair<QString, qint64>> &pending);

    SyncContext m_context;
    SyncRequests &m_requests;
    SyncStatusNotifier m_status;
    QTimer m_periodic;
    QTimer m_retry;
    bool m_enabled = false;
    bool m_running = false;
    bool m_rerunRequested = false;
    qint64 m_retryCount = 0;
    // Raised by every recount, so a recount in steps knows a newer one replaced it.
    quint64 m_recount = 0;
};

// The pending records per collection key (non-zero only, in push order): records not yet
// sent and not deleted; of the taxonomy only the categories.
QList<QPair<QString, qint64>> countPendingRecords(Database &db);
// Ids from first to last.
struct IdRange
{
    qint64 first = 0;
    qint64 last = 0;
};
// The same for every collection, zeros included, in push order; with ids, only the records
// among them.
QList<QPair<QString, qint64>> countPendingRecordsOfEvery(Database &db, std::optional<IdRange> ids);
