#pragma once

#include <QDir>
#include <QTemporaryDir>

// A home of its own for a benchmark that starts the program as child processes: HOME and the
// XDG folders point into a temporary folder, with its Documents, that every child inherits and
// that goes with this object. Without a platform chosen, the children draw offscreen.
class ThrowAwayHome final
{
public:
    ThrowAwayHome()
    {
        const QByteArray path = m_dir.path().toLocal8Bit();
        qputenv("HOME", path);
        qputenv("XDG_CONFIG_HOME", path + "/.config");
        qputenv("XDG_DATA_HOME", path + "/.local/share");
        qputenv("XDG_RUNTIME_DIR", path);
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QDir(m_dir.path()).mkpath(QStringLiteral("Documents"));
    }
    ThrowAwayHome(const ThrowAwayHome &) = delete;
    ThrowAwayHome &operator=(const ThrowAwayHome &) = delete;

private:
    QTemporaryDir m_dir;
};
