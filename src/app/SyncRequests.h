#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>

// Requests for a record sync run. While the sync service is not started, requests do
// nothing; while it is, a burst of requests leads to one run 500 ms after the last of them,
// or to an immediate run when asked. The sync service sets the runner and starts and stops it.
class SyncRequests final : public QObject
{
    Q_OBJECT

public:
    using Runner = std::function<void(const QString &reason)>;

    explicit SyncRequests(QObject *parent = nullptr);
    static SyncRequests &instance();

    void setRunner(Runner runner) { m_runner = std::move(runner); }
    void start() { m_started = true; }
    // Also drops a pending request.
    void stop();
    bool isPending() const { return m_timer.isActive(); }

    void request(const QString &reason, bool immediate = false);
    void setDebounceInterval(std::chrono::milliseconds interval) { m_timer.setInterval(interval); }

private:
    void run(const QString &reason);

    QTimer m_timer;
    QString m_pendingReason;
    Runner m_runner;
    bool m_started = false;
};

// Asks the process's sync service for a run; never fails to its caller.
void requestSync(const QString &reason, bool immediate = false);
