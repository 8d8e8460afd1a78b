#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Whether the process still runs: it exists and is not a zombie left for its parent to reap.
inline bool processRuns(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype state = text.lastIndexOf(')') + 2; // "pid (name) S ..."
    return state < text.size() && text[state] != 'Z' && text[state] != 'X';
}
