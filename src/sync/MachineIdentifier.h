#pragma once

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <optional>

class ProcessRunner;

// Where the raw hardware id is looked for, in this order: the Windows programs (PowerShell,
// then wmic), then a machine-id file; the host name and system version when none answers.
struct MachineIdSources
{
    bool windowsPrograms = false;
    QString machineIdFile; // empty: none
    QString hostName;
    QString systemVersion;

    // This computer's sources: the Windows programs on Windows, /etc/machine-id on Linux.
    static MachineIdSources system();
};

// The identifier made from the sources: "WIN" and three "-"-separated groups of four
// upper-case hexadecimal digits of a salted SHA-256 of the raw id. Never fails.
QCoro::Task<QString> computeMachineIdentifier(ProcessRunner &runner, MachineIdSources sources);

// This computer's identifier, computed once per process with the process runner.
QCoro::Task<QString> machineIdentifier();

// The identifier for screens: empty until the first computation has ended, then changed().
class MachineIdentifierProvider final : public QObject
{
    Q_OBJECT

public:
    static MachineIdentifierProvider &instance();

    // Starts the computation on the first call.
    const std::optional<QString> &value();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> compute();

    std::optional<QString> m_value;
    bool m_started = false;
};

MachineIdentifierProvider &machineIdentifierProvider();
