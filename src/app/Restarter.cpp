/*
 * Ends the running program after launching a fresh copy of it, through a replaceable Restarter
 * that falls back to ProcessRestarter when none is installed.
 */
#include "Restarter.h"

#include "app/ProfileError.h"

#include "data/ProcessInstance.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

ProcessInstance<Restarter> installedRestarter;

} // namespace

Restarter &Restarter::instance()
{
    return installedRestarter.installedOr([] { return ProcessRestarter(); });
}

void Restarter::setInstance(Restarter *restarter)
{
    installedRestarter.setInstance(restarter);
}

bool ProcessRestarter::startAgain(const QStringList &arguments)
{
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
}

void ProcessRestarter::exitProcess(int code)
{
    // Every change was committed by its own write; nothing is left to save.
    QCoreApplication::exit(code);
}

void restartIntoProfilePicker()
{
    Restarter &restarter = Restarter::instance();
    // The new process is started before this one ends. In the other order a failed start would
    // leave the user with no program running.
    if (!restarter.startAgain({QStringLiteral("--elegir")}))
        throw ProfileError(QStringLiteral("no se pudo iniciar el programa de nuevo."));
    restarter.exitProcess(0);
}
