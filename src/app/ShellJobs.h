#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>

// A background job that the main shell runs every period while a user is logged in.
struct PeriodicJob
{
    std::chrono::milliseconds period;
    // Written before a failure's text to the (silenced) debug output, e.g. "Error in site sync: ".
    QString failurePrefix;
    std::function<QCoro::Task<>()> run;
};

// What the modules add to the main shell's life, registered at start-up: periodic jobs, and
// steps to run when a shell starts and ends (such as starting and stopping the sync service).
class ShellJobRegistry
{
public:
    struct Hook
    {
        std::function<void()> onStart;
        std::function<void()> onEnd;
    };

    static ShellJobRegistry &instance();

    void addPeriodicJob(PeriodicJob job);
    void addHook(std::function<void()> onStart, std::function<void()> onEnd);
    const QList<PeriodicJob> &periodicJobs() const { return m_jobs; }
    const QList<Hook> &hooks() const { return m_hooks; }
    void clear();

private:
    QList<PeriodicJob> m_jobs;
    QList<Hook> m_hooks;
};

// Runs a periodic job single-flight: a tick while a run is in progress does nothing. The
// first tick comes one period after start(). A run still going when the runner ends finishes
// on its own; its failures go to the debug output and the next tick tries again.
class SingleFlightJob final : public QObject
{
    Q_OBJECT

public:
    explicit SingleFlightJob(PeriodicJob job, QObject *parent = nullptr);

    void start();
    void stop();
    bool isActive() const { return m_timer.isActive(); }
    bool isRunning() const { return *m_running; }
    // One tick: starts a run unless one is in progress.
    void tick();

private:
    PeriodicJob m_job;
    QTimer m_timer;
    // Shared with the run, which clears it when done even after the runner is gone.
    std::shared_ptr<bool> m_running = std::make_shared<bool>(false);
};
