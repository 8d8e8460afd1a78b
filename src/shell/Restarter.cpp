#include "Restarter.h"

#include "app/ProfileError.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

Restarter *installedRestarter = nullptr;

} // namespace

Restarter &Restarter::instance()
{
    static ProcessRestarter process;
    return installedRestarter ? *installedRestarter : process;
}

void Restarter::setInstance(Restarter *restarter)
{
    installedRestarter = restarter;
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
    if (!restarter.startAgain({QStringLiteral("--elegir")}))
        throw ProfileError(QStringLiteral("no se pudo iniciar el programa de nuevo."));
    restarter.exitProcess(0);
}
