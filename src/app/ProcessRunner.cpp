#include "ProcessRunner.h"

#include "data/ProcessInstance.h"

#include <QProcess>
#include <QScopedPointer>

#include <QCoroProcess>

namespace {

ProcessInstance<ProcessRunner> installedRunner;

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
        process->kill();
        process->waitForFinished(1000);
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
