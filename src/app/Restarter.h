#pragma once

#include <QStringList>

// Starts the program again and ends this process. The process uses the real one; tests
// install a recording one.
class Restarter
{
public:
    virtual ~Restarter() = default;
    // Starts this program's own executable with the arguments, detached so that it outlives
    // this process; false when it could not be started.
    virtual bool startAgain(const QStringList &arguments) = 0;
    // Ends this process with the exit code, without waiting for anything else.
    virtual void exitProcess(int code) = 0;

    static Restarter &instance();
    // Replaces the process restarter (nullptr restores the real one). The caller keeps ownership.
    static void setInstance(Restarter *restarter);
};

class ProcessRestarter final : public Restarter
{
public:
    bool startAgain(const QStringList &arguments) override;
    void exitProcess(int code) override;
};

// Starts the program again showing the profile picker ("--elegir") and ends this process
// with code 0. Throws ProfileError when the program cannot be started; this one then goes on.
void restartIntoProfilePicker();
