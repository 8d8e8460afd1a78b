/*
 * Reads the profile options and ignores other arguments; a later "--perfil=" replaces an earlier
 * one, so "--perfil=a --perfil=b" gives "b".
 */
#include "StartupArguments.h"

StartupArguments parseStartupArguments(const QStringList &arguments)
{
    StartupArguments parsed;
    static const QString profileOption = QStringLiteral("--perfil=");
    for (const QString &argument : arguments) {
        if (argument.startsWith(profileOption))
            parsed.requestedProfileId = argument.mid(profileOption.size());
        else if (argument == QLatin1String("--elegir"))
            parsed.choose = true;
    }
    return parsed;
}
