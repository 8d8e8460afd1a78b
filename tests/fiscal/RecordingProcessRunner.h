#pragma once

#include "app/ProcessRunner.h"

#include <QFile>
#include <QList>

#include <optional>

// Installed as the process runner while it lives: records every run and either runs the real
// program or, when scripted, writes the scripted bytes to the file after "-out" and ends with
// the scripted exit code.
class RecordingProcessRunner final : public ProcessRunner
{
public:
    struct Run
    {
        QString program;
        QStringList arguments;
    };
    struct Script
    {
        int exitCode = 0;
        std::optional<QByteArray> output; // nothing: no output file at all
        QByteArray standardError;
        bool starts = true;
    };

    RecordingProcessRunner() { ProcessRunner::setInstance(this); }
    ~RecordingProcessRunner() override { ProcessRunner::setInstance(nullptr); }

    QList<Run> runs;
    std::optional<Script> script;

    QCoro::Task<ProcessResult> run(QString program, QStringList arguments,
                                   std::chrono::milliseconds timeLimit) override
    {
        runs.append({program, arguments});
        if (!script)
            co_return co_await m_system.run(program, arguments, timeLimit);
        ProcessResult result;
        result.started = script->starts;
        if (!script->starts) {
            result.errorText = QStringLiteral("No such file or directory");
            co_return result;
        }
        result.exitCode = script->exitCode;
        result.standardError = script->standardError;
        const qsizetype out = arguments.indexOf(QStringLiteral("-out"));
        if (script->output && out >= 0) {
            QFile file(arguments.at(out + 1));
            if (file.open(QIODevice::WriteOnly))
                file.write(*script->output);
        }
        co_return result;
    }

private:
    SystemProcessRunner m_system;
};
