#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <chrono>

// How a program run ended.
struct ProcessResult
{
    bool started = false;    // false: the program could not be started at all
    bool timedOut = false;   // the time limit ran out and the program was killed
    bool crashed = false;
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
    QString errorText;       // the platform's description when it did not start, time out or crash
};

// Runs external programs: directly with an argument list (never through a shell), with
// standard input closed and a time limit. The process uses the system runner; tests may
// install their own. On Unix the system runner starts each program in a process group of its
// own; when the time limit runs out the whole group is asked to end (SIGTERM) and, after a
// short grace, killed, so that no child of the program outlives it.
class ProcessRunner
{
public:
    virtual ~ProcessRunner() = default;
    virtual QCoro::Task<ProcessResult> run(QString program, QStringList arguments,
                                           std::chrono::milliseconds timeLimit) = 0;

    static ProcessRunner &instance();
    // Replaces the process runner (nullptr restores the system one). The caller keeps ownership.
    static void setInstance(ProcessRunner *runner);
};

class SystemProcessRunner final : public ProcessRunner
{
public:
    QCoro::Task<ProcessResult> run(QString program, QStringList arguments,
                                   std::chrono::milliseconds timeLimit) override;
};
