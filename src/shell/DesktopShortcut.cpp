/*
 * Writes a desktop launcher that opens one profile. The profile's id, the desktop folder and the
 * file name are checked before anything is written, and each failure leaves through fail as a
 * ProfileError. Texts are escaped in two layers: execArgument for the command line, then
 * entryValue for the file format.
 */
#include "DesktopShortcut.h"

#include "app/SafeFileName.h"

#include "app/ProfileError.h"

#include "data/KnownFolders.h"
#include "data/ProfileDatabaseFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// As it never returns, code after a call may rely on the check before it.
[[noreturn]] void fail(const QString &reason)
{
    throw ProfileError(QStringLiteral("No se pudo crear el acceso directo: ") + reason);
}

// A value of a desktop entry: backslash and line breaks escaped.
QString entryValue(const QString &text)
{
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            escaped += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            escaped += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            escaped += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            escaped += QStringLiteral("\\t");
        else
            escaped += c;
    }
    return escaped;
}

// One argument of the Exec key, quoted so that no character of it is read as syntax.
QString execArgument(const QString &argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        // These characters keep a meaning inside the double quotes of an Exec argument, so each
        // gets a backslash.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        // A percent sign starts a field code in Exec; doubled, it stands for itself.
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

} // namespace

QString desktopShortcutTitle(const ProfileEntry &entry)
{
    return QStringLiteral("Vendrix - ") + entry.nombre;
}

QString createDesktopShortcut(const ProfileEntry &entry)
{
    // The id later goes into the Exec line without quotes or escapes, so it must be checked first.
    if (!isSafeProfileId(entry.id))
        fail(QStringLiteral("el perfil no tiene un identificador válido."));
    const QString desktop = KnownFolders::instance().desktop();
    if (desktop.isEmpty() || !QFileInfo(desktop).isDir())
        fail(QStringLiteral("no se encontró la carpeta del escritorio."));
    const QString title = desktopShortcutTitle(entry);
    const QString path = pathInsideFolder(desktop, safeFileName(title) + QStringLiteral(".desktop"));
    // An empty path means that no usable file path came from the title.
    if (path.isEmpty())
        fail(QStringLiteral("el nombre del perfil no sirve como nombre de archivo."));

    const QString executable = QCoreApplication::applicationFilePath();
    // The order of escaping matters: /opt/a$b becomes "/opt/a\$b" as an argument and "/opt/a\\$b"
    // as an entry value. All four texts go into a single arg call, so a title that itself contains
    // "%2" is not filled in again.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Version=1.0\n"
                                        "Name=%1\n"
                                        "Exec=%2 --perfil=%3\n"
                                        "Path=%4\n"
                                        "Terminal=false\n")
                             .arg(entryValue(title), entryValue(execArgument(executable)), entry.id,
                                  entryValue(QFileInfo(executable).absolutePath()));
    // QSaveFile replaces the target only on commit, so a failed write leaves an existing shortcut
    // as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        fail(file.errorString());
    // Desktops start only launchers that are marked executable.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    return path;
}
