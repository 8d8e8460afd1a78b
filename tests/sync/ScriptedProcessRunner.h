#pragma once

#include "app/ProcessRunner.h"

#include <QHash>
#include <QList>

// Records every run and answers each program with its scripted result; a program without a
// script does not start.
class ScriptedProcessRunner final : public ProcessRunner
{
public:
    struct Run
    {
        QString program;
        QStringList arguments;
    };

    void script(const QString &program, int exitCode, const QByteArray &output)
    {
        ProcessResult result;
        result.started = true;
        result.exitCode = exitCode;
        result.standardOutput = output;
        m_scripts.insert(program, result);
    }

    QCoro::Task<ProcessResult> run(QString program, QStringList arguments,
                                   std::chrono::milliseconds) override
    {
        runs.append({program, arguments});
        co_return m_scripts.value(program, ProcessResult{});
    }

    QList<Run> runs;

private:
    QHash<QString, ProcessResult> m_scripts;
};
