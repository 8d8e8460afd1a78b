#include "ProcessRunner.h"

#include "data/ProcessInstance.h"

#include <QProcess>
#include <QScopedPointer>

#include <QCoroProcess>

#ifdef Q_OS_UNIX
#include <signal.h>
#include <unistd.h>
#endif

namespace {

ProcessInstance<ProcessRunner> installedRunner;

// How long a program asked to end may take to end its own children and clean up.
constexpr std::chrono::milliseconds kGraceToEnd{2000};

// Ends the program with everything it started: its process group is asked to end (SIGTERM),
// then, after the grace, killed. Elsewhere only the program is killed.
QCoro::Task<> endProcessTree(QProcess &process)
{
#ifdef Q_OS_UNIX
    const pid_t group = pid_t(process.processId());
    if (group > 0) {
        ::kill(-group, SIGTERM);
        co_await qCoro(process).waitForFinished(kGraceToEnd);
        ::kill(-group, SIGKILL);
    }
#endif
    process.kill();
    process.waitForFinished(1000);
}

} // namespace

ProcessRunner &ProcessRunner::instance()
{
    return installedRunner.installedOr([] { return SystemProcessRunner(); });
}

void ProcessRunner::setInstance(ProcessRunner *runner)
{
    installedRunner.setInstance(runner);
}

QCoro::Task<ProcessResult> SystemProcessRunner::run(QString program, QStringList arguments,
                                                    std::chrono::milliseconds timeLimit)
{
    ProcessResult result;
    // Deleted later: the coroutine resumes inside the process's own signals.
    const QScopedPointer<QProcess, QScopedPointerDeleteLater> process(new QProcess);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProgram(program);
    process->setArguments(arguments);
#ifdef Q_OS_UNIX
    // A process group of its own, so that a kill ends the program's children too.
    process->setChildProcessModifier([] { ::setpgid(0, 0); });
#endif
    process->start(QIODevice::ReadOnly);
    if (!co_await qCoro(*process).waitForStarted(timeLimit)) {
        result.errorText = process->errorString();
        process->kill();
        process->waitForFinished(1000);
        co_return result;
    }
    result.started = true;
    if (!co_await qCoro(*process).waitForFinished(timeLimit)) {
        result.timedOut = true;
        result.errorText = process->errorString();
        co_await endProcessTree(*process);
    } else if (process->exitStatus() == QProcess::CrashExit) {
        result.crashed = true;
        result.errorText = process->errorString();
    } else {
        result.exitCode = process->exitCode();
    }
    result.standardOutput = process->readAllStandardOutput();
    result.standardError = process->readAllStandardError();
    co_return result;
}
