/*
 * Collects the periodic jobs and hooks that modules register, and runs a job on a timer without
 * overlapping runs. A tick sets a shared flag and starts the guarded coroutine, which clears the
 * flag at its end.
 */
#include "ShellJobs.h"

#include <QDebug>

namespace {

// The parameters are taken by value because the coroutine can outlive the tick that started it.
// Both catches swallow the error so that the flag is still cleared; left set, it would make every
// later tick return at once.
QCoro::Task<> runGuarded(std::function<QCoro::Task<>()> run, QString failurePrefix, std::shared_ptr<bool> running)
{
    try {
        co_await run();
    } catch (const std::exception &error) {
        qDebug().noquote() << failurePrefix + QString::fromUtf8(error.what());
    } catch (...) {
        qDebug().noquote() << failurePrefix;
    }
    *running = false;
}

} // namespace

ShellJobRegistry &ShellJobRegistry::instance()
{
    static ShellJobRegistry registry;
    return registry;
}

void ShellJobRegistry::addPeriodicJob(PeriodicJob job)
{
    m_jobs.append(std::move(job));
}

void ShellJobRegistry::addHook(std::function<void()> onStart, std::function<void()> onEnd)
{
    m_hooks.append({std::move(onStart), std::move(onEnd)});
}

void ShellJobRegistry::clear()
{
    m_jobs.clear();
    m_hooks.clear();
}

SingleFlightJob::SingleFlightJob(PeriodicJob job, QObject *parent)
    : QObject(parent), m_job(std::move(job))
{
    m_timer.setInterval(m_job.period);
    connect(&m_timer, &QTimer::timeout, this, &SingleFlightJob::tick);
}

void SingleFlightJob::start()
{
    m_timer.start();
}

void SingleFlightJob::stop()
{
    m_timer.stop();
}

void SingleFlightJob::tick()
{
    if (*m_running)
        return;
    *m_running = true;
    // The task runs on by itself; the shared flag outlives this runner if need be.
    runGuarded(m_job.run, m_job.failurePrefix, m_running);
}
