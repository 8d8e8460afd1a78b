#pragma once

#include <QString>
#include <QStringList>

// The two profile options of the command line.
struct StartupArguments
{
    QString requestedProfileId; // the text after the last "--perfil=", possibly empty
    bool choose = false;        // "--elegir": no automatic choice of the only profile
};

StartupArguments parseStartupArguments(const QStringList &arguments);
