#pragma once

#include "app/Restarter.h"

#include <QList>
#include <QStringList>

// Records restarts and exits instead of doing them, installed as the process's restarter
// while it lives. startAgain answers as told.
class RecordingRestarter final : public Restarter
{
public:
    RecordingRestarter() { Restarter::setInstance(this); }
    ~RecordingRestarter() override { Restarter::setInstance(nullptr); }

    bool startAgain(const QStringList &arguments) override
    {
        m_starts.append(arguments);
        return m_startSucceeds;
    }
    void exitProcess(int code) override { m_exitCodes.append(code); }

    void setStartSucceeds(bool succeeds) { m_startSucceeds = succeeds; }
    const QList<QStringList> &starts() const { return m_starts; }
    const QList<int> &exitCodes() const { return m_exitCodes; }

private:
    bool m_startSucceeds = true;
    QList<QStringList> m_starts;
    QList<int> m_exitCodes;
};
